#include "Vistrel/shots/ShotClipboard.h"

#include "VistrelCore/support/FileOperations.h"

#include <QBuffer>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>
#include <QUrl>

namespace vistrel {

namespace {

// A shot's picture is far smaller; a larger file is not handed out whole.
constexpr qint64 kMaxPictureBytes = 256 * 1024 * 1024;

// The clipboard deletes what it held when something else is copied, which clears this.
QPointer<const QMimeData>& lastCopy() {
    static QPointer<const QMimeData> copy;
    return copy;
}

} // namespace

bool ShotClipboard::copy(const QImage& image, const QString& packageOrFilePath) {
    if (image.isNull()) return false;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) return false;
    return copyPNG(png, packageOrFilePath);
}

bool ShotClipboard::copyPNG(const QByteArray& png, const QString& packageOrFilePath) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr || png.isEmpty()) return false;
    clipboard->setMimeData(mimeData(png, packageOrFilePath), QClipboard::Clipboard);
    const QMimeData* held = clipboard->mimeData(QClipboard::Clipboard);
    const bool took = held != nullptr && held->hasFormat(QStringLiteral("image/png"));
    lastCopy() = took ? held : nullptr;
    return took;
}

bool ShotClipboard::holdsLastCopy() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QPointer<const QMimeData>& copy = lastCopy();
    return clipboard != nullptr && copy && clipboard->ownsClipboard() &&
           clipboard->mimeData(QClipboard::Clipboard) == copy.data();
}

QMimeData* ShotClipboard::mimeData(const QByteArray& png, const QString& packageOrFilePath) {
    auto* data = new QMimeData;
    // A reader asking for image/png gets these bytes unchanged.
    data->setData(QStringLiteral("image/png"), png);
    if (!packageOrFilePath.isEmpty()) {
        const QUrl url = QUrl::fromLocalFile(QFileInfo(packageOrFilePath).absoluteFilePath());
        data->setUrls({url});
        // File managers of the GNOME family paste files from this type.
        data->setData(QStringLiteral("x-special/gnome-copied-files"),
                      QByteArrayLiteral("copy\n") + url.toEncoded());
    }
    return data;
}

QMimeData* ShotClipboard::fileMimeData(const QString& pngPath) {
    try {
        return mimeData(FileOperations::readFile(pngPath, kMaxPictureBytes), pngPath);
    } catch (const std::exception&) {
        return nullptr;
    }
}

} // namespace vistrel

#include "Vistrel/shots/ShotClipboard.h"

#include <QBuffer>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>

namespace vistrel {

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
    clipboard->setMimeData(data, QClipboard::Clipboard);
    const QMimeData* held = clipboard->mimeData(QClipboard::Clipboard);
    return held != nullptr && held->hasFormat(QStringLiteral("image/png"));
}

} // namespace vistrel

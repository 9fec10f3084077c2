#include "Vistrel/design/art/ImageThumbnailCache.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QPointer>
#include <QThreadPool>

#include <cmath>

namespace vistrel {
namespace {

int costOf(const QImage& image) {
    return int(std::min<qint64>(image.sizeInBytes(), std::numeric_limits<int>::max()));
}

} // namespace

ImageThumbnailCache::ImageThumbnailCache(qint64 costLimitBytes, QObject* parent) : QObject(parent) {
    images_.setMaxCost(qsizetype(costLimitBytes));
}

ImageThumbnailCache& ImageThumbnailCache::shared() {
    static ImageThumbnailCache* const instance = new ImageThumbnailCache;
    return *instance;
}

QImage ImageThumbnailCache::decode(const QString& path) {
    const QFileInfo info(path);
    if (!info.isAbsolute() || !info.isFile()) return {};
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize full = reader.size();
    if (full.isValid() && std::max(full.width(), full.height()) > kMaxSide)
        reader.setScaledSize(full.scaled(kMaxSide, kMaxSide, Qt::KeepAspectRatio));
    QImage image = reader.read();
    if (image.isNull()) return {};
    // Readers that cannot scale while decoding report no size up front; scale afterwards.
    if (std::max(image.width(), image.height()) > kMaxSide)
        image = image.scaled(kMaxSide, kMaxSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

std::optional<QImage> ImageThumbnailCache::thumbnail(const QString& path) {
    if (!path.startsWith(QLatin1Char('/'))) return std::nullopt;
    if (const QImage* image = images_.object(path)) return *image;
    if (pending_.contains(path)) return std::nullopt;
    const QFileInfo info(path);
    if (!info.isFile()) return std::nullopt;
    const QDateTime modified = info.lastModified();
    const auto failure = failures_.constFind(path);
    if (failure != failures_.constEnd() && *failure == modified) return std::nullopt;
    pending_.insert(path);
    QPointer<ImageThumbnailCache> self(this);
    QThreadPool::globalInstance()->start([self, path, modified] {
        const QImage image = decode(path);
        // The application object outlives the cache; the cache itself is checked on its thread.
        QMetaObject::invokeMethod(QCoreApplication::instance(), [self, path, modified, image] {
            if (self) self->finish(path, modified, image);
        }, Qt::QueuedConnection);
    });
    return std::nullopt;
}

void ImageThumbnailCache::finish(const QString& path, const QDateTime& modified, const QImage& image) {
    pending_.remove(path);
    if (image.isNull()) {
        failures_.insert(path, modified);
        emit failed(path);
        return;
    }
    failures_.remove(path);
    images_.insert(path, new QImage(image), costOf(image));
    emit ready(path);
}

} // namespace vistrel

#include "Vistrel/design/art/ImageThumbnailCache.h"

#include "VistrelCore/support/BackgroundWork.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QMutexLocker>
#include <QPointer>

#include <algorithm>
#include <limits>

namespace vistrel {
namespace {

int costOf(const QImage& image) {
    return int(std::min<qint64>(image.sizeInBytes(), std::numeric_limits<int>::max()));
}

} // namespace

ImageThumbnailCache::ImageThumbnailCache(qint64 costLimitBytes, QObject* parent) : QObject(parent) {
    images_.setMaxCost(qsizetype(costLimitBytes));
    pool_.setThreadPriority(QThread::LowPriority);
    // The shared cache lives until the process ends; its work must not.
    BackgroundWork::adopt(pool_);
}

ImageThumbnailCache::~ImageThumbnailCache() {
    BackgroundWork::release(pool_);
    pool_.waitForDone();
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

std::optional<QImage> ImageThumbnailCache::cached(const QString& key) const {
    const QMutexLocker locker(&lock_);
    if (const QImage* image = images_.object(key)) return *image;
    return std::nullopt;
}

std::optional<QImage> ImageThumbnailCache::thumbnail(const QString& path) {
    if (!path.startsWith(QLatin1Char('/'))) return std::nullopt;
    if (std::optional<QImage> image = cached(path)) return image;
    if (pending_.contains(path)) return std::nullopt;
    const QFileInfo info(path);
    if (!info.isFile()) return std::nullopt;
    const QDateTime modified = info.lastModified();
    const auto failure = failures_.constFind(path);
    if (failure != failures_.constEnd() && *failure == modified) return std::nullopt;
    failures_.remove(path);
    start(path, [path] { return decode(path); }, [this, path, modified] { failures_.insert(path, modified); });
    return std::nullopt;
}

std::optional<QImage> ImageThumbnailCache::drawn(const QString& key, std::function<QImage()> draw) {
    if (key.startsWith(QLatin1Char('/'))) return std::nullopt;
    if (std::optional<QImage> image = cached(key)) return image;
    if (!pending_.contains(key)) start(key, std::move(draw), {});
    return std::nullopt;
}

void ImageThumbnailCache::waitForWork() {
    pool_.waitForDone();
}

void ImageThumbnailCache::start(const QString& key, std::function<QImage()> make, std::function<void()> failure) {
    pending_.insert(key);
    QPointer<ImageThumbnailCache> self(this);
    pool_.start([this, self, key, make = std::move(make), failure = std::move(failure)] {
        // The pool is destroyed before the rest of the cache and waits for this job first.
        const bool made = store(key, make());
        // The application object outlives the cache; the cache itself is checked on its thread.
        QMetaObject::invokeMethod(QCoreApplication::instance(), [self, key, made, failure] {
            if (self) self->finish(key, made, failure);
        }, Qt::QueuedConnection);
    });
}

bool ImageThumbnailCache::store(const QString& key, const QImage& image) {
    if (image.isNull()) return false;
    const QMutexLocker locker(&lock_);
    // A picture dearer than the whole cache is refused (and deleted) by the cache itself.
    return images_.insert(key, new QImage(image), costOf(image));
}

void ImageThumbnailCache::finish(const QString& key, bool made, const std::function<void()>& failure) {
    pending_.remove(key);
    if (!made) {
        if (failure) failure();
        emit failed(key);
        return;
    }
    emit ready(key);
}

} // namespace vistrel

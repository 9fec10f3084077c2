#include "Render/frame/ImageCache.h"

#include <QLocale>
#include <QThreadPool>

#include <algorithm>

namespace vistrel {

ImageCache::ImageCache(qint64 byteLimit) : cache_(qsizetype(std::max<qint64>(1, byteLimit / kCostUnit))) {}

std::optional<QImage> ImageCache::find(const QString& key) const {
    const std::lock_guard lock(mutex_);
    if (const QImage* image = cache_.object(key)) return *image;
    return std::nullopt;
}

qsizetype ImageCache::costOf(const QImage& image) {
    return qsizetype(std::max<qint64>(1, image.sizeInBytes() / kCostUnit));
}

void ImageCache::insert(const QString& key, const QImage& image) {
    const std::lock_guard lock(mutex_);
    cache_.insert(key, new QImage(image), costOf(image));
}

std::optional<QImage> ImageCache::findOrClaim(const QString& key) {
    std::unique_lock lock(mutex_);
    for (;;) {
        if (const QImage* image = cache_.object(key)) return *image;
        if (!drawing_.contains(key)) break;
        // The drawing may need the global pool: Qt's raster engine splits large fills across it
        // when drawing from outside the pool, and waits for them. A waiting pool thread lends its
        // place to the pool meanwhile, or render threads waiting here could fill the pool and
        // leave the drawing's fills never run.
        QThreadPool::globalInstance()->releaseThread();
        settled_.wait(lock);
        QThreadPool::globalInstance()->reserveThread();
    }
    drawing_.insert(key);
    return std::nullopt;
}

void ImageCache::settle(const QString& key, const QImage& image) {
    {
        const std::lock_guard lock(mutex_);
        drawing_.remove(key);
        if (!image.isNull()) cache_.insert(key, new QImage(image), costOf(image));
    }
    settled_.notify_all();
}

qint64 ImageCache::bytes() const {
    const std::lock_guard lock(mutex_);
    return qint64(cache_.totalCost()) * kCostUnit;
}

void ImageCache::clear() {
    const std::lock_guard lock(mutex_);
    cache_.clear();
}

ImageCache& ImageCache::frames() {
    static ImageCache instance(qint64(256) << 20);
    return instance;
}

QString keyNumber(double value) {
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace vistrel

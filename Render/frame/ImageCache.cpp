#include "Render/frame/ImageCache.h"

#include <QLocale>

#include <algorithm>

namespace vistrel {

ImageCache::ImageCache(qint64 byteLimit) : cache_(qsizetype(std::max<qint64>(1, byteLimit / kCostUnit))) {}

std::optional<QImage> ImageCache::find(const QString& key) const {
    const std::lock_guard lock(mutex_);
    if (const QImage* image = cache_.object(key)) return *image;
    return std::nullopt;
}

void ImageCache::insert(const QString& key, const QImage& image) {
    const qsizetype cost = qsizetype(std::max<qint64>(1, image.sizeInBytes() / kCostUnit));
    const std::lock_guard lock(mutex_);
    cache_.insert(key, new QImage(image), cost);
}

qint64 ImageCache::bytes() const {
    const std::lock_guard lock(mutex_);
    return qint64(cache_.totalCost()) * kCostUnit;
}

ImageCache& ImageCache::frames() {
    static ImageCache instance(qint64(256) << 20);
    return instance;
}

QString keyNumber(double value) {
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace vistrel

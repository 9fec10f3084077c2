#include "Render/imageops/ImageLimits.h"

namespace vistrel::imageops {

std::optional<QSize> boundedImageSize(QSize size) {
    if (size.width() <= 0 || size.height() <= 0) return std::nullopt;
    if (size.width() > kMaxImageSide || size.height() > kMaxImageSide) return std::nullopt;
    if (qint64(size.width()) * size.height() > kMaxImagePixels) return std::nullopt;
    return size;
}

QImage toPremultiplied(const QImage& image) {
    if (image.isNull() || image.format() == QImage::Format_ARGB32_Premultiplied) return image;
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace vistrel::imageops

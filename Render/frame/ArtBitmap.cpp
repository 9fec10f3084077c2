#include "Render/frame/ArtBitmap.h"

#include <cmath>

namespace vistrel::ArtBitmap {

std::optional<QSize> pixelSize(QSizeF size) {
    if (!std::isfinite(size.width()) || !std::isfinite(size.height())) return std::nullopt;
    const double width = std::max(1.0, std::ceil(size.width()));
    const double height = std::max(1.0, std::ceil(size.height()));
    if (width * height >= kMaxPixels) return std::nullopt;
    return QSize(int(width), int(height));
}

QImage make(QSize size) {
    if (size.isEmpty() || double(size.width()) * size.height() >= kMaxPixels) return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return {};
    image.fill(Qt::transparent);
    return image;
}

void prepare(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

} // namespace vistrel::ArtBitmap

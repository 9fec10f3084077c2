#include "Render/imageanalysis/ImageColorStats.h"

#include <QColorSpace>
#include <QImageReader>

#include <algorithm>
#include <cmath>

namespace vistrel::ImageColorStats {
namespace {

// 8-bit RGBA with premultiplied alpha in sRGB; null when it cannot be made.
QImage srgbBitmap(const QImage& image) {
    QImage bitmap = image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    if (bitmap.isNull()) return bitmap;
    const QColorSpace colorSpace = bitmap.colorSpace();
    if (colorSpace.isValid() && colorSpace != QColorSpace(QColorSpace::SRgb))
        bitmap.convertToColorSpace(QColorSpace::SRgb);
    return bitmap;
}

} // namespace

double meanChroma(const QImage& image, std::int64_t step) {
    if (image.width() <= 0 || image.height() <= 0) return 0;
    const QImage bitmap = srgbBitmap(image);
    if (bitmap.isNull()) return 0;

    const std::int64_t stride = step < 2 ? 1 : step;
    const std::int64_t width = bitmap.width();
    const std::int64_t height = bitmap.height();
    double sum = 0;
    double weight = 0;
    for (std::int64_t y = 0; y < height; y += stride) {
        const uchar* row = bitmap.constScanLine(int(y));
        for (std::int64_t x = 0; x < width; x += stride) {
            const uchar* pixel = row + x * 4;
            const double alpha = pixel[3] / 255.0;
            if (alpha == 0) continue;
            const double r = pixel[0] / 255.0 / alpha;
            const double g = pixel[1] / 255.0 / alpha;
            const double b = pixel[2] / 255.0 / alpha;
            const double chroma = std::max({r, g, b}) - std::min({r, g, b});
            sum += chroma * alpha;
            weight += alpha;
        }
    }
    return weight > 0 ? sum / weight : 0;
}

std::optional<double> meanChroma(const QString& filePath, std::int64_t step) {
    QImageReader reader(filePath);
    const QSize size = reader.size();
    if (size.isValid() && std::int64_t(size.width()) * size.height() > kMaxDecodedPixels) {
        const double factor = std::sqrt(double(kMaxDecodedPixels) / (double(size.width()) * size.height()));
        reader.setScaledSize(
            QSize(std::max(1, int(size.width() * factor)), std::max(1, int(size.height() * factor))));
    }
    // Formats that cannot decode scaled, or that declare no size up front, are still bounded by
    // QImageReader's process-wide allocation limit.
    const QImage image = reader.read();
    if (image.isNull()) return std::nullopt;
    return meanChroma(image, step);
}

} // namespace vistrel::ImageColorStats

#include "Render/imageops/Blend.h"

#include "Render/imageops/ImageLimits.h"
#include "Render/imageops/detail/PixelMath.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace vistrel::imageops {
namespace {

using namespace detail;

// Row y of a premultiplied image, or nothing past its last row.
const uint32_t* rowOf(const QImage& image, int y) {
    return y < image.height() ? reinterpret_cast<const uint32_t*>(image.constScanLine(y)) : nullptr;
}

uint32_t pixelOf(const uint32_t* row, int width, int x) {
    return row && x < width ? row[x] : 0;
}

} // namespace

QImage blendWithMask(const QImage& foreground, const QImage& background, const QImage& mask) {
    const QImage back = toPremultiplied(background);
    if (back.isNull()) return {};
    const QImage front = toPremultiplied(foreground), weights = toPremultiplied(mask);
    QImage out(back.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < back.height(); ++y) {
        const uint32_t* backRow = rowOf(back, y);
        const uint32_t* frontRow = rowOf(front, y);
        const uint32_t* maskRow = rowOf(weights, y);
        auto* outRow = reinterpret_cast<uint32_t*>(out.scanLine(y));
        for (int x = 0; x < back.width(); ++x) {
            const uint32_t m = pixelOf(maskRow, weights.width(), x);
            // Rec. 709 weights in 256ths: 54 + 183 + 19 = 256, so white gives 255.
            const uint32_t level =
                (54 * ((m >> 16) & 0xff) + 183 * ((m >> 8) & 0xff) + 19 * (m & 0xff) + 128) >> 8;
            outRow[x] = mixPixels255(pixelOf(frontRow, front.width(), x), level, backRow[x], 255 - level);
        }
    }
    return out;
}

QImage dissolve(const QImage& from, const QImage& to, double fraction) {
    const QImage a = toPremultiplied(from), b = toPremultiplied(to);
    const QSize size(std::max(a.width(), b.width()), std::max(a.height(), b.height()));
    if (size.isEmpty()) return {};
    const uint32_t weight =
        std::isnan(fraction) ? 0 : uint32_t(std::lround(std::clamp(fraction, 0.0, 1.0) * 256));
    QImage out(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y) {
        const uint32_t* rowA = rowOf(a, y);
        const uint32_t* rowB = rowOf(b, y);
        auto* outRow = reinterpret_cast<uint32_t*>(out.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            outRow[x] =
                mixPixels256(pixelOf(rowA, a.width(), x), 256 - weight, pixelOf(rowB, b.width(), x), weight);
    }
    return out;
}

} // namespace vistrel::imageops

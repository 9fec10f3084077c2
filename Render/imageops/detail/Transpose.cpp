#include "Render/imageops/detail/Transpose.h"

#include <algorithm>
#include <cstdint>

namespace vistrel::imageops::detail {

QImage transposed(const QImage& image) {
    QImage out(image.height(), image.width(), image.format());
    // Tiles keep both the reads and the writes within a few cache lines.
    constexpr int kTile = 32;
    uchar* bits = out.bits();
    const qsizetype stride = out.bytesPerLine();
    for (int y0 = 0; y0 < image.height(); y0 += kTile)
        for (int x0 = 0; x0 < image.width(); x0 += kTile) {
            const int y1 = std::min(y0 + kTile, image.height()), x1 = std::min(x0 + kTile, image.width());
            for (int y = y0; y < y1; ++y) {
                const auto* row = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
                for (int x = x0; x < x1; ++x)
                    reinterpret_cast<uint32_t*>(bits + x * stride)[y] = row[x];
            }
        }
    return out;
}

} // namespace vistrel::imageops::detail

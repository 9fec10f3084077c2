#include "Render/imageops/detail/ShallowSmear.h"

#include "Render/imageops/detail/SmearBox.h"
#include "Render/imageops/detail/SteepSmear.h"

#include <algorithm>
#include <cstdint>

namespace vistrel::imageops::detail {
namespace {

// Transposing works on square tiles, so that both the reads and the writes stay within a few
// cache lines.
constexpr int kTile = 32;

// Source columns firstColumn ... as the rows of `strip` (its height the number of columns);
// columns past the image repeat its edge (Clamp) or are empty (Transparent).
void transposeColumns(const QImage& source, int firstColumn, EdgeMode edges, QImage& strip) {
    const int width = source.width(), height = source.height();
    const uchar* bits = source.constBits();
    const qsizetype stride = source.bytesPerLine();
    for (int v0 = 0; v0 < strip.height(); v0 += kTile)
        for (int y0 = 0; y0 < height; y0 += kTile) {
            const int v1 = std::min(v0 + kTile, strip.height()), y1 = std::min(y0 + kTile, height);
            for (int v = v0; v < v1; ++v) {
                auto* row = reinterpret_cast<uint32_t*>(strip.scanLine(v));
                int x = firstColumn + v;
                if (x < 0 || x >= width) {
                    if (edges == EdgeMode::Transparent) {
                        std::fill(row + y0, row + y1, 0u);
                        continue;
                    }
                    x = std::clamp(x, 0, width - 1);
                }
                for (int y = y0; y < y1; ++y)
                    row[y] = reinterpret_cast<const uint32_t*>(bits + y * stride)[x];
            }
        }
}

// The rows of `smeared` as columns firstColumn ... of `out`.
void transposeBack(const QImage& smeared, int firstColumn, QImage& out) {
    const uchar* bits = smeared.constBits();
    const qsizetype stride = smeared.bytesPerLine();
    uchar* outBits = out.bits();
    const qsizetype outStride = out.bytesPerLine();
    for (int y0 = 0; y0 < out.height(); y0 += kTile)
        for (int v0 = 0; v0 < smeared.height(); v0 += kTile) {
            const int y1 = std::min(y0 + kTile, out.height()), v1 = std::min(v0 + kTile, smeared.height());
            for (int y = y0; y < y1; ++y) {
                auto* row = reinterpret_cast<uint32_t*>(outBits + y * outStride) + firstColumn;
                for (int v = v0; v < v1; ++v)
                    row[v] = reinterpret_cast<const uint32_t*>(bits + v * stride)[y];
            }
        }
}

} // namespace

// Lines up to 45 degrees are the steep smear's lines in the transposed image. Rather than
// transposing the whole image there and back (two passes over memory that miss the cache on
// every write), the columns are taken in strips, each transposed with the columns the box
// reaches on either side, smeared, and put back while it is still in the cache.
QImage smearAlongRows(const QImage& source, double slope, double halfLength, EdgeMode edges) {
    const int width = source.width(), height = source.height();
    const int reach = SmearBox(halfLength).radius + 2;
    constexpr int kStripColumns = 128;
    QImage out(source.size(), QImage::Format_ARGB32_Premultiplied);
    QImage strip, smeared;
    for (int x0 = 0; x0 < width; x0 += kStripColumns) {
        const int columns = std::min(kStripColumns, width - x0);
        if (smeared.height() != columns) {
            strip = QImage(height, columns + 2 * reach, QImage::Format_ARGB32_Premultiplied);
            smeared = QImage(height, columns, QImage::Format_ARGB32_Premultiplied);
        }
        transposeColumns(source, x0 - reach, edges, strip);
        smearAlongColumns(strip, slope, halfLength, edges, {reach, reach + columns, x0 - reach}, smeared);
        transposeBack(smeared, x0, out);
    }
    return out;
}

} // namespace vistrel::imageops::detail

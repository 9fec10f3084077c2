#include "Render/imageops/detail/ShallowSmear.h"

#include "Render/imageops/detail/HeldRows.h"
#include "Render/imageops/detail/SmearBox.h"
#include "Render/imageops/detail/SteepSmear.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace vistrel::imageops::detail {
namespace {

// Transposing works on square tiles, so that both the reads and the writes stay within a few
// cache lines.
constexpr int kTile = 32;

// Source columns firstColumn ... firstColumn + count - 1 as rows firstRow ... of `strip` (its
// width the image's height); columns past the image repeat its edge (Clamp) or are empty
// (Transparent).
void transposeColumns(const QImage& source, int firstColumn, int count, EdgeMode edges, QImage& strip,
                      int firstRow) {
    const int width = source.width(), height = source.height();
    const uchar* bits = source.constBits();
    const qsizetype stride = source.bytesPerLine();
    for (int v0 = firstRow; v0 < firstRow + count; v0 += kTile)
        for (int y0 = 0; y0 < height; y0 += kTile) {
            const int v1 = std::min(v0 + kTile, firstRow + count), y1 = std::min(y0 + kTile, height);
            for (int v = v0; v < v1; ++v) {
                auto* row = reinterpret_cast<uint32_t*>(strip.scanLine(v));
                int x = firstColumn + v - firstRow;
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

// Rows 0 ... count - 1 of `smeared` as columns firstColumn ... of `out`.
void transposeBack(const QImage& smeared, int count, int firstColumn, QImage& out) {
    const uchar* bits = smeared.constBits();
    const qsizetype stride = smeared.bytesPerLine();
    uchar* outBits = out.bits();
    const qsizetype outStride = out.bytesPerLine();
    for (int y0 = 0; y0 < out.height(); y0 += kTile)
        for (int v0 = 0; v0 < count; v0 += kTile) {
            const int y1 = std::min(y0 + kTile, out.height()), v1 = std::min(v0 + kTile, count);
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
// reaches on either side, smeared, and put back while it is still in the cache. A strip shares
// the columns on its right side with the next one, which are carried over rather than read
// again: so a strip is put back before the next one is complete, and the result may go into the
// source itself, with no second image.
void smearAlongRows(const QImage& source, double slope, double halfLength, EdgeMode edges, QImage& out) {
    const int width = source.width(), height = source.height();
    const int reach = SmearBox(halfLength).radius + 2;
    constexpr int kStripColumns = 128;
    const int stripColumns = std::min(kStripColumns, width);
    QImage strip(height, stripColumns + 2 * reach, QImage::Format_ARGB32_Premultiplied);
    QImage smeared(height, stripColumns, QImage::Format_ARGB32_Premultiplied);
    HeldRows smearedRows(strip, smeared);
    transposeColumns(source, -reach, stripColumns + 2 * reach, edges, strip, 0);
    for (int x0 = 0; x0 < width; x0 += kStripColumns) {
        const int columns = std::min(kStripColumns, width - x0);
        smearAlongColumns(strip, slope, halfLength, edges, {reach, reach + columns, x0 - reach}, smearedRows);
        transposeBack(smeared, columns, x0, out);
        const int next = x0 + kStripColumns;
        if (next >= width) break;
        // The columns the next strip adds lie past those put back so far.
        std::memmove(strip.scanLine(0), strip.constScanLine(kStripColumns),
                     size_t(2 * reach) * size_t(strip.bytesPerLine()));
        transposeColumns(source, next + reach, std::min(kStripColumns, width - next), edges, strip,
                         2 * reach);
    }
}

} // namespace vistrel::imageops::detail

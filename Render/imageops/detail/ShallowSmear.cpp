#include "Render/imageops/detail/ShallowSmear.h"

#include "Render/imageops/detail/HeldRows.h"
#include "Render/imageops/detail/SmearBox.h"
#include "Render/imageops/detail/SteepSmear.h"
#include "Render/imageops/detail/TransposeKernels.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace vistrel::imageops::detail {
namespace {

const uint32_t* pixelsOf(const QImage& image) {
    return reinterpret_cast<const uint32_t*>(image.constBits());
}
uint32_t* pixelsOf(QImage& image) {
    return reinterpret_cast<uint32_t*>(image.bits());
}
ptrdiff_t strideOf(const QImage& image) {
    return image.bytesPerLine() / 4;
}

// Source columns firstColumn ... firstColumn + count - 1 as rows firstRow ... of `strip` (its
// width the image's height); columns past the image repeat its edge (Clamp) or are empty
// (Transparent).
void transposeColumns(const QImage& source, int firstColumn, int count, EdgeMode edges, QImage& strip,
                      int firstRow) {
    const int width = source.width(), height = source.height();
    const auto intoStrip = [&](int column, int row, int rows) {
        transposePixels(pixelsOf(source) + column, strideOf(source), pixelsOf(strip) + row * strideOf(strip),
                        strideOf(strip), rows, height);
    };
    // Strip rows inside ... insideEnd - 1 come from columns within the image.
    const int inside = std::clamp(-firstColumn, 0, count);
    const int insideEnd = std::clamp(width - firstColumn, inside, count);
    if (insideEnd > inside) intoStrip(firstColumn + inside, firstRow + inside, insideEnd - inside);
    const auto pastTheEdge = [&](int v) {
        if (edges == EdgeMode::Clamp) {
            intoStrip(std::clamp(firstColumn + v, 0, width - 1), firstRow + v, 1);
            return;
        }
        auto* row = reinterpret_cast<uint32_t*>(strip.scanLine(firstRow + v));
        std::fill(row, row + height, 0u);
    };
    for (int v = 0; v < inside; ++v)
        pastTheEdge(v);
    for (int v = insideEnd; v < count; ++v)
        pastTheEdge(v);
}

// Rows 0 ... count - 1 of `smeared` as columns firstColumn ... of `out`.
void transposeBack(const QImage& smeared, int count, int firstColumn, QImage& out) {
    transposePixels(pixelsOf(smeared), strideOf(smeared), pixelsOf(out) + firstColumn, strideOf(out),
                    out.height(), count);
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

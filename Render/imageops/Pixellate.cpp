#include "Render/imageops/Pixellate.h"

#include "Render/imageops/ImageLimits.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace vistrel::imageops {
namespace {

struct CellSpan {
    int begin; // first pixel
    int end;   // one past the last pixel
};

// The cells along one axis of `count` pixels that hold the pixels first ... last.
std::vector<CellSpan> cellSpans(int count, double cellSize, double origin, int first, int last) {
    const auto cellOf = [&](int pixel) { return std::floor((pixel + 0.5 - origin) / cellSize); };
    int begin = first;
    while (begin > 0 && cellOf(begin - 1) == cellOf(first))
        --begin;
    std::vector<CellSpan> spans;
    for (int pixel = begin; pixel <= last;) {
        const double cell = cellOf(pixel);
        int end = pixel + 1;
        while (end < count && cellOf(end) == cell)
            ++end;
        spans.push_back({pixel, end});
        pixel = end;
    }
    return spans;
}

uint32_t cellAverage(const QImage& image, const CellSpan& columns, const CellSpan& rows) {
    uint64_t sums[4] = {};
    for (int y = rows.begin; y < rows.end; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
        for (int x = columns.begin; x < columns.end; ++x)
            for (int c = 0; c < 4; ++c)
                sums[c] += (row[x] >> (8 * c)) & 0xff;
    }
    const uint64_t count = uint64_t(columns.end - columns.begin) * (rows.end - rows.begin);
    uint32_t pixel = 0;
    for (int c = 0; c < 4; ++c)
        pixel |= uint32_t((sums[c] + count / 2) / count) << (8 * c);
    return pixel;
}

} // namespace

QImage pixellate(const QImage& image, double cellSize, QPointF gridOrigin) {
    if (image.isNull()) return {};
    return pixellateRegion(image, cellSize, gridOrigin, image.rect());
}

QImage pixellateRegion(const QImage& image, double cellSize, QPointF gridOrigin, const QRect& region) {
    if (!boundedImageSize(region.size())) return {};
    const QImage source = toPremultiplied(image);
    QImage patch(region.size(), QImage::Format_ARGB32_Premultiplied);
    patch.fill(0);
    const QRect inside = region & source.rect();
    if (inside.isEmpty()) return patch;

    const double cell = std::isnan(cellSize)
                            ? 1.0
                            : std::clamp(cellSize, 1.0, double(std::max(source.width(), source.height())));
    // Only the origin's position within one cell matters; reducing it keeps the arithmetic exact
    // for origins far away.
    const auto phase = [&](double origin) { return std::isfinite(origin) ? std::fmod(origin, cell) : 0.0; };
    const std::vector<CellSpan> columns =
        cellSpans(source.width(), cell, phase(gridOrigin.x()), inside.left(), inside.right());
    const std::vector<CellSpan> rows =
        cellSpans(source.height(), cell, phase(gridOrigin.y()), inside.top(), inside.bottom());

    for (const CellSpan& rowSpan : rows) {
        const int y0 = std::max(rowSpan.begin, inside.top()), y1 = std::min(rowSpan.end, inside.bottom() + 1);
        for (const CellSpan& columnSpan : columns) {
            const uint32_t average = cellAverage(source, columnSpan, rowSpan);
            const int x0 = std::max(columnSpan.begin, inside.left()),
                      x1 = std::min(columnSpan.end, inside.right() + 1);
            for (int y = y0; y < y1; ++y) {
                auto* row = reinterpret_cast<uint32_t*>(patch.scanLine(y - region.top()));
                std::fill(row + (x0 - region.left()), row + (x1 - region.left()), average);
            }
        }
    }
    return patch;
}

} // namespace vistrel::imageops

#include "Render/imageops/detail/StraightSmear.h"

#include "Render/imageops/detail/BoxLineKernels.h"
#include "Render/imageops/detail/HeldRows.h"
#include "Render/imageops/detail/RunningSums.h"
#include "Render/imageops/detail/SmearBox.h"
#include "Render/imageops/detail/SmearKernels.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace vistrel::imageops::detail {

namespace {

// Each column's running sum (per channel) covers rows u - radius ... u + radius; the rows just
// outside it are the box's fractional ends. Rows past the image repeat its edge (Clamp) or are
// empty (Transparent).
template <typename Sum>
void smearDown(const QImage& source, const SmearBox& box, EdgeMode edges, QImage& out) {
    const int width = source.width(), height = source.height();
    const int radius = box.radius;
    const float scale = 256.0f / float(box.divisor());
    const int count = width * 4;
    const std::vector<uint8_t> empty(size_t(count), 0);
    const auto row = [&](int v) {
        if (v < 0 || v >= height) {
            if (edges == EdgeMode::Transparent) return empty.data();
            v = std::clamp(v, 0, height - 1);
        }
        return source.constScanLine(v);
    };

    HeldRows rows(source, out);
    std::vector<Sum> sums(size_t(count), 0);
    std::vector<uint16_t> scratch;
    for (int v = -radius; v <= radius; ++v)
        moveSums(sums.data(), row(v), nullptr, count);
    for (int u = 0; u < height; ++u) {
        if (u > 0) moveSums(sums.data(), row(u + radius), row(u - radius - 1), count);
        boxAveragesToBytes(sums.data(), row(u - radius - 1), row(u + radius + 1), box.edgeWeight, scale,
                           rows.next(u), count, scratch);
        // Later rows read the source from row u - radius on.
        rows.release(u - radius);
    }
}

} // namespace

void smearStraightDown(const QImage& source, double halfLength, EdgeMode edges, QImage& out) {
    const SmearBox box(halfLength);
    if (sixteenBitSumsHold(box.radius))
        smearDown<uint16_t>(source, box, edges, out);
    else
        smearDown<uint32_t>(source, box, edges, out);
}

// Each row is copied out with its edge past either end first, so the result may replace it.
void smearStraightAcross(const QImage& source, double halfLength, EdgeMode edges, QImage& out) {
    const int width = source.width(), height = source.height();
    const SmearBox box(halfLength);
    const int radius = box.radius;
    const float scale = 256.0f / float(box.divisor());
    const int reach = radius + 1;
    const int count = width * 4;

    std::vector<uint32_t> padded(size_t(width + 2 * reach));
    std::vector<uint32_t> sums(static_cast<size_t>(count));
    std::vector<uint16_t> scratch;
    for (int y = 0; y < height; ++y) {
        const auto* pixels = reinterpret_cast<const uint32_t*>(source.constScanLine(y));
        const uint32_t first = edges == EdgeMode::Clamp ? pixels[0] : 0u;
        const uint32_t last = edges == EdgeMode::Clamp ? pixels[width - 1] : 0u;
        std::fill(padded.begin(), padded.begin() + reach, first);
        std::memcpy(padded.data() + reach, pixels, size_t(width) * 4);
        std::fill(padded.end() - reach, padded.end(), last);

        runningSums(padded.data() + reach, radius, width, sums.data());
        const auto* bytes = reinterpret_cast<const uint8_t*>(padded.data() + reach);
        boxAveragesToBytes(sums.data(), bytes - reach * 4, bytes + reach * 4, box.edgeWeight, scale,
                           out.scanLine(y), count, scratch);
    }
}

} // namespace vistrel::imageops::detail

#include "Render/imageops/detail/SteepSmear.h"

#include "Render/imageops/detail/PixelMath.h"
#include "Render/imageops/detail/SmearBox.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace vistrel::imageops::detail {
namespace {

// The image seen along the lines: line c passes row v between columns c + offset(v).whole and
// the next, offset(v).fraction of the way. Shearing each row by its offset turns the lines into
// columns, so the smear becomes a running sum down the rows; nothing is transposed.
class ShearedRows {
public:
    ShearedRows(const QImage& source, double slope, int reach, EdgeMode edges)
        : source_(source), width_(source.width()), height_(source.height()), reach_(reach), edges_(edges) {
        offsets_.reserve(size_t(height_) + 2 * size_t(reach));
        for (int v = -reach; v < height_ + reach; ++v)
            offsets_.push_back(LineOffset::at(v, slope));
    }

    const LineOffset& offset(int v) const { return offsets_[size_t(v + reach_)]; }

    // Lines first ... first + count - 1 sampled at row v (-reach ... height + reach - 1).
    void sample(int v, int first, int count, uint32_t* out) const {
        const uint32_t* row = rowAt(v);
        if (!row) {
            std::fill(out, out + count, 0u);
            return;
        }
        const LineOffset& o = offset(v);
        const uint32_t near = 256 - o.fraction, far = o.fraction;
        const int shift = first + o.whole; // the source column of out[0]'s left sample
        const int lo = std::clamp(-shift, 0, count), hi = std::clamp(width_ - 1 - shift, lo, count);
        for (int i = 0; i < lo; ++i)
            out[i] = mixPixels256(pixel(row, shift + i), near, pixel(row, shift + i + 1), far);
        const uint32_t* in = row + shift;
        for (int i = lo; i < hi; ++i)
            out[i] = mixPixels256(in[i], near, in[i + 1], far);
        for (int i = hi; i < count; ++i)
            out[i] = mixPixels256(pixel(row, shift + i), near, pixel(row, shift + i + 1), far);
    }

private:
    // Rows and columns past the image repeat its edge (Clamp) or are empty (Transparent).
    const uint32_t* rowAt(int v) const {
        if (v < 0 || v >= height_) {
            if (edges_ == EdgeMode::Transparent) return nullptr;
            v = std::clamp(v, 0, height_ - 1);
        }
        return reinterpret_cast<const uint32_t*>(source_.constScanLine(v));
    }
    uint32_t pixel(const uint32_t* row, int x) const {
        if (x >= 0 && x < width_) return row[x];
        return edges_ == EdgeMode::Clamp ? row[std::clamp(x, 0, width_ - 1)] : 0;
    }

    const QImage& source_;
    int width_, height_, reach_;
    EdgeMode edges_;
    std::vector<LineOffset> offsets_;
};

const uint8_t* bytesOf(const std::vector<uint32_t>& pixels, int index = 0) {
    return reinterpret_cast<const uint8_t*>(pixels.data() + index);
}

} // namespace

// Output row u needs lines c and c - 1 for c = x - offset(u).whole, x = 0 ... width - 1: the
// window of width + 1 lines starting at -offset(u).whole - 1. Each line's running sum (per
// channel) covers rows u - radius ... u + radius; the window moves by at most one line per row,
// and the few lines that enter it are summed afresh. The averages are kept at 256 times their
// 8-bit size until the lines are interpolated back to the pixels.
QImage smearAlongColumns(const QImage& source, double slope, double halfLength, EdgeMode edges) {
    const int width = source.width(), height = source.height();
    const SmearBox box(halfLength);
    const int radius = box.radius;
    const ShearedRows rows(source, slope, radius + 1, edges);
    const float scale = 256.0f / float(box.divisor());

    const int count = width + 1;
    const auto windowStart = [&](int u) { return -rows.offset(u).whole - 1; };
    const int lowest = std::min(windowStart(0), windowStart(height - 1));
    const int highest = std::max(windowStart(0), windowStart(height - 1)) + count;
    std::vector<uint32_t> allSums(size_t(highest - lowest) * 4);
    std::vector<uint32_t> before(count), after(count), previousAfter(count), fresh(count);
    std::vector<uint16_t> averages(size_t(count) * 4);

    QImage out(source.size(), QImage::Format_ARGB32_Premultiplied);
    int previousStart = 0;
    for (int u = 0; u < height; ++u) {
        const int start = windowStart(u);
        uint32_t* sums = allSums.data() + size_t(start - lowest) * 4;
        rows.sample(u - radius - 1, start, count, before.data());
        if (u == 0) {
            std::fill(sums, sums + size_t(count) * 4, 0u);
            for (int v = -radius; v <= radius; ++v) {
                rows.sample(v, start, count, fresh.data());
                const uint8_t* add = bytesOf(fresh);
                for (int k = 0; k < count * 4; ++k)
                    sums[k] += add[k];
            }
        } else {
            // Lines in both windows move down one row: row u + radius (the previous row's far
            // end) comes in, row u - radius - 1 (this row's near end) goes out.
            const int lo = std::max(start, previousStart), hi = std::min(start, previousStart) + count;
            const uint8_t* add = bytesOf(previousAfter, lo - previousStart);
            const uint8_t* remove = bytesOf(before, lo - start);
            uint32_t* kept = sums + size_t(lo - start) * 4;
            for (int k = 0; k < (hi - lo) * 4; ++k)
                kept[k] += uint32_t(add[k]) - uint32_t(remove[k]);
            for (int c = start; c < start + count; ++c) {
                if (c >= lo && c < hi) continue;
                uint32_t* sum = sums + size_t(c - start) * 4;
                std::fill(sum, sum + 4, 0u);
                for (int v = u - radius; v <= u + radius; ++v) {
                    uint32_t sample = 0;
                    rows.sample(v, c, 1, &sample);
                    for (int ch = 0; ch < 4; ++ch)
                        sum[ch] += (sample >> (8 * ch)) & 0xff;
                }
            }
        }
        rows.sample(u + radius + 1, start, count, after.data());

        const uint8_t* nearEnd = bytesOf(before);
        const uint8_t* farEnd = bytesOf(after);
        const uint32_t edgeWeight = box.edgeWeight;
        for (int k = 0; k < count * 4; ++k) {
            const uint32_t weighted = sums[k] * 256 + edgeWeight * (uint32_t(nearEnd[k]) + farEnd[k]);
            averages[size_t(k)] = uint16_t(float(weighted) * scale + 0.5f);
        }

        // Pixel x lies between line c (1 - fraction to its right) and line c - 1: window
        // entries x + 1 and x.
        const uint32_t toCurrent = 256 - rows.offset(u).fraction, toPrevious = rows.offset(u).fraction;
        uint8_t* target = out.scanLine(u);
        const uint16_t* current = averages.data() + 4;
        const uint16_t* previous = averages.data();
        for (int k = 0; k < width * 4; ++k) {
            const uint32_t mixed = toCurrent * current[k] + toPrevious * previous[k];
            target[k] = uint8_t(std::min<uint32_t>((mixed + 32768) >> 16, 255));
        }
        std::swap(after, previousAfter);
        previousStart = start;
    }
    return out;
}

} // namespace vistrel::imageops::detail

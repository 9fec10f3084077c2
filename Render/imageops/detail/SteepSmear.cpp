#include "Render/imageops/detail/SteepSmear.h"

#include "Render/imageops/detail/BoxLineKernels.h"
#include "Render/imageops/detail/HeldRows.h"
#include "Render/imageops/detail/PixelMath.h"
#include "Render/imageops/detail/RowMixKernels.h"
#include "Render/imageops/detail/SmearBox.h"
#include "Render/imageops/detail/SmearKernels.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace vistrel::imageops::detail {
namespace {

// The image seen along the lines: line c passes row v between columns c + offset(v).whole and
// the next, offset(v).fraction of the way. Shearing each row by its offset turns the lines into
// columns, so the smear becomes a running sum down the rows; nothing is transposed.
class ShearedRows {
public:
    ShearedRows(SmearSource& source, double slope, int reach, EdgeMode edges)
        : source_(source), width_(source.width), height_(source.height), reach_(reach), edges_(edges) {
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
        // Inside the row every channel mixes with the same weights: one byte loop.
        const auto* in = reinterpret_cast<const uchar*>(row + shift);
        mixBytes(in + size_t(lo) * 4, near, in + size_t(lo + 1) * 4, far, reinterpret_cast<uchar*>(out + lo),
                 size_t(hi - lo) * 4);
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
        return source_.row(v);
    }
    uint32_t pixel(const uint32_t* row, int x) const {
        if (x >= 0 && x < width_) return row[x];
        return edges_ == EdgeMode::Clamp ? row[std::clamp(x, 0, width_ - 1)] : 0;
    }

    SmearSource& source_;
    int width_, height_, reach_;
    EdgeMode edges_;
    std::vector<LineOffset> offsets_;
};

const uint8_t* bytesOf(const uint32_t* pixels) {
    return reinterpret_cast<const uint8_t*>(pixels);
}

// The rows' samples: output row u takes row u + radius into its sums, row u + radius + 1 as its
// far end and row u - radius - 1 as its near end, the one that leaves its sums; the sums made
// afresh read the rows in between. Each row is sampled once, when first asked for, over the
// lines of every window that reads it, and kept until the last has, in a ring of one buffer: so
// the rows are sampled in increasing order, each once.
class BoxEnds {
public:
    BoxEnds(const ShearedRows& rows, int height, int radius, int count)
        : rows_(rows), height_(height), radius_(radius), count_(count), slots_(2 * radius + 3),
          // The windows that read a row start at most 2 radius + 2 rows apart, so at most that
          // many lines apart and one more where an offset's fraction rounds up to a whole line.
          stride_(size_t(count) + 2 * size_t(radius) + 3), pixels_(size_t(slots_) * stride_),
          rowOf_(size_t(slots_), std::numeric_limits<int>::min()), firstOf_(size_t(slots_), 0) {}

    // The samples of row v (-radius - 1 ... height + radius) from line `first` on.
    const uint32_t* at(int v, int first) {
        const size_t slot = size_t(((v % slots_) + slots_) % slots_);
        uint32_t* pixels = pixels_.data() + slot * stride_;
        if (rowOf_[slot] != v) {
            // Row v is read by outputs v - radius - 1 ... v + radius + 1, those that exist; their
            // windows move one way only, so the first and the last span them all.
            int lowest = std::numeric_limits<int>::max(), highest = std::numeric_limits<int>::min();
            for (const int u : {std::max(v - radius_ - 1, 0), std::min(v + radius_ + 1, height_ - 1)}) {
                lowest = std::min(lowest, windowStart(u));
                highest = std::max(highest, windowStart(u) + count_);
            }
            rowOf_[slot] = v;
            firstOf_[slot] = lowest;
            rows_.sample(v, lowest, highest - lowest, pixels);
        }
        return pixels + (first - firstOf_[slot]);
    }

    int windowStart(int u) const { return -rows_.offset(u).whole - 1; }

private:
    const ShearedRows& rows_;
    int height_, radius_, count_, slots_;
    size_t stride_;
    std::vector<uint32_t> pixels_;
    std::vector<int> rowOf_, firstOf_;
};

// Output row u needs lines c and c - 1 for c = x - offset(u).whole, x = 0 ... width - 1: the
// window of width + 1 lines starting at -offset(u).whole - 1. Each line's running sum (per
// channel) covers rows u - radius ... u + radius; the window moves by at most one line per row,
// and the few lines that enter it are summed afresh. The averages are kept at 256 times their
// 8-bit size until the lines are interpolated back to the pixels.
template <typename Sum>
void smearRows(const ShearedRows& rows, int width, int height, const SmearBox& box, RowTarget& out) {
    const int radius = box.radius;
    const float scale = 256.0f / float(box.divisor());

    const int count = width + 1;
    BoxEnds ends(rows, height, radius, count);
    const auto windowStart = [&](int u) { return ends.windowStart(u); };
    const int lowest = std::min(windowStart(0), windowStart(height - 1));
    const int highest = std::max(windowStart(0), windowStart(height - 1)) + count;
    std::vector<Sum> allSums(size_t(highest - lowest) * 4);
    std::vector<uint16_t> averages;

    int previousStart = 0;
    for (int u = 0; u < height; ++u) {
        const int start = windowStart(u);
        Sum* sums = allSums.data() + size_t(start - lowest) * 4;
        // Rows are asked for in increasing order (BoxEnds): the near end before the first sums.
        const uint8_t* nearEnd = bytesOf(ends.at(u - radius - 1, start));
        if (u == 0) {
            std::fill(sums, sums + size_t(count) * 4, Sum(0));
            for (int v = u - radius; v <= u + radius; ++v)
                moveSums(sums, bytesOf(ends.at(v, start)), nullptr, count * 4);
        }
        // Lines in both windows move down one row as their averages are made: row u + radius
        // (the previous row's far end) comes in, row u - radius - 1 (this row's near end) goes out.
        const uint8_t* entering = u == 0 ? nullptr : bytesOf(ends.at(u + radius, start));
        const uint8_t* farEnd = bytesOf(ends.at(u + radius + 1, start));
        if (u > 0) {
            // The lines outside lo ... hi - 1 (at most one at either end) are new to the window:
            // summed afresh, less the move the others make, which brings them back to their sums.
            const int lo = std::max(start, previousStart), hi = std::min(start, previousStart) + count;
            const auto sumAfresh = [&](int c) {
                const size_t at = size_t(c - start) * 4;
                Sum* sum = sums + at;
                for (int ch = 0; ch < 4; ++ch)
                    sum[ch] = Sum(Sum(nearEnd[at + size_t(ch)]) - Sum(entering[at + size_t(ch)]));
                for (int v = u - radius; v <= u + radius; ++v) {
                    const uint32_t sample = *ends.at(v, c);
                    for (int ch = 0; ch < 4; ++ch)
                        sum[ch] = Sum(sum[ch] + ((sample >> (8 * ch)) & 0xff));
                }
            };
            for (int c = start; c < lo; ++c)
                sumAfresh(c);
            for (int c = std::max(lo, hi); c < start + count; ++c)
                sumAfresh(c);
        }

        // Pixel x lies between line c (1 - fraction to its right) and line c - 1: window
        // entries x + 1 and x.
        const uint32_t fraction = rows.offset(u).fraction;
        boxAveragesToPixels(sums, entering, nearEnd, farEnd, box.edgeWeight, scale, 256 - fraction, fraction,
                            out.next(u), width, averages);
        // Later rows read the source from row u - radius on.
        out.release(u - radius);
        previousStart = start;
    }
}

} // namespace

void smearAlongColumns(SmearSource& source, double slope, double halfLength, EdgeMode edges, RowTarget& out) {
    const SmearBox box(halfLength);
    const ShearedRows rows(source, slope, box.radius + 1, edges);
    if (sixteenBitSumsHold(box.radius))
        smearRows<uint16_t>(rows, source.width, source.height, box, out);
    else
        smearRows<uint32_t>(rows, source.width, source.height, box, out);
}

void smearAlongColumns(const QImage& source, double slope, double halfLength, EdgeMode edges, QImage& out) {
    // The image's own rows, every one at hand.
    class ImageRows final : public SmearSource {
    public:
        explicit ImageRows(const QImage& image) : SmearSource(image.width(), image.height()), image_(image) {}
        const uint32_t* row(int y) override {
            return reinterpret_cast<const uint32_t*>(image_.constScanLine(y));
        }

    private:
        const QImage& image_;
    };
    ImageRows rows(source);
    HeldRows target(source, out);
    smearAlongColumns(rows, slope, halfLength, edges, target);
}

} // namespace vistrel::imageops::detail

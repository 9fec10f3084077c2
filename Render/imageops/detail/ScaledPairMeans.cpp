#include "Render/imageops/detail/ScaledPairMeans.h"

#include "Render/imageops/detail/HeldRows.h"
#include "Render/imageops/detail/Resampling.h"
#include "Render/imageops/detail/Rounding.h"
#include "Render/imageops/detail/RowMixKernels.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

namespace vistrel::imageops::detail {
namespace {

// Rows are resampled across from a copy padded with at least this many pixels on either side, so
// that every output reads two neighbouring pixels with no checks.
constexpr int kLeastPad = 3;

// One row's resampling across, for a scale close to 1: runs of outputs that read their source
// pixels at a fixed offset (into the padded row), one call of the row kernel for them all; each
// output's weight of the second pixel, spread to its two 16-bit lanes.
struct ScaledColumns {
    int pad = kLeastPad; // pixels of padding on either side of the row
    std::vector<NeighbourRun> runs;
    std::vector<int16_t> farWeights;
};

// Output o reads start + o * step (integers at pixel centres), kept within two pixels of the
// image like the row taps. A run shorter than the kernel's eight outputs runs on into the next
// run's outputs, which that run then makes afresh: only the row's ends leave a run short.
// Outputs kept from reading further out read the padding alone, with no weight on the second
// pixel: rather than a run each, those at either end share one offset, into padding as wide as
// they are many, and the padding grows to hold them.
ScaledColumns scaledColumns(int width, double start, double step) {
    const auto beyondStart = [&](int o) { return start + o * step < -2.0; };
    const auto beyondEnd = [&](int o) { return start + o * step > width + 1.0; };
    int lastBeyondStart = -1, firstBeyondEnd = width;
    for (int o = 0; o < width; ++o) {
        if (beyondStart(o)) lastBeyondStart = o;
        if (beyondEnd(o)) firstBeyondEnd = std::min(firstBeyondEnd, o);
    }
    ScaledColumns columns;
    columns.pad = std::max({kLeastPad, lastBeyondStart + 2, width - firstBeyondEnd + 1});
    const int pad = columns.pad;
    columns.farWeights.resize(size_t(width) * 2);
    for (int o = 0; o < width; ++o) {
        const double position = std::clamp(start + o * step, -2.0, width + 1.0);
        int first = int(std::floor(position));
        uint32_t far = roundedNonNegative((position - first) * 256);
        if (far == 256) {
            ++first;
            far = 0;
        }
        int offset = first + pad - o;
        if (beyondStart(o))
            offset = 0; // padded pixels o and o + 1, both before the row
        else if (beyondEnd(o))
            offset = pad + width - firstBeyondEnd; // both after the row
        if (columns.runs.empty() || columns.runs.back().offset != offset)
            columns.runs.push_back({o, 1, offset});
        else
            ++columns.runs.back().count;
        spreadNeighbourWeight(far, columns.farWeights.data() + size_t(o) * 2);
    }
    for (NeighbourRun& run : columns.runs) {
        // Output o reads padded pixels o + offset and o + offset + 1, of width + 2 pad.
        const int readable = width + 2 * pad - 1 - (run.begin + run.offset);
        run.count = std::max(run.count, std::min({8, width - run.begin, readable}));
    }
    return columns;
}

// Resamples the padded row across into `out`; with `meanWith`, `out` is the rounded-up mean of
// the resampled row and that row instead.
void resampleAcross(const uint8_t* padded, const ScaledColumns& columns, const uint8_t* meanWith,
                    uint8_t* out) {
    mixNeighbours(padded, columns.runs, columns.farWeights.data(), meanWith, out);
}

// One copy of the level below scaled about the centre: its rows mixed from two rows below (one
// pair per row), then resampled across (one table per copy).
struct ScaledCopy {
    ScaledCopy(QSize size, QPointF center, double scale, EdgeMode edges) {
        // Output pixel o reads centre + (o + 0.5 - centre) * scale - 0.5.
        const auto start = [scale](double centre) { return centre + (0.5 - centre) * scale - 0.5; };
        columns = scaledColumns(size.width(), start(center.x()), scale);
        rows = axisTaps(size.height(), start(center.y()), scale, size.height(), edges);
    }

    ScaledColumns columns;
    std::vector<AxisTap> rows;
};

// One pass: its output rows, each the mean of two copies of the level below, the first of them
// scaled or (none) the level below itself.
class PairMeanPass {
public:
    PairMeanPass(QSize size, QPointF center, std::optional<double> firstScale, double secondScale,
                 EdgeMode edges)
        : width_(size.width()), edges_(edges), second_(size, center, secondScale, edges),
          padded_(size_t(width_) + 2 * size_t(second_.columns.pad)) {
        if (firstScale) {
            first_.emplace(size, center, *firstScale, edges);
            firstRow_.resize(size_t(width_));
            padded_.resize(std::max(padded_.size(), size_t(width_) + 2 * size_t(first_->columns.pad)));
        }
    }

    // The rows below that output row y reads; both ends only grow with y.
    int lowestRowBelow(int y) const {
        return std::min(first_ ? first_->rows[y].first : y, second_.rows[y].first);
    }
    int highestRowBelow(int y) const {
        return std::max(first_ ? first_->rows[y].second : y, second_.rows[y].second);
    }

    template <typename RowBelow> void makeRow(int y, const RowBelow& rowBelow, uint8_t* out) {
        const uint8_t* firstRow = nullptr;
        if (first_) {
            copyAcross(*first_, y, rowBelow, nullptr, firstRow_.data());
            firstRow = reinterpret_cast<const uint8_t*>(firstRow_.data());
        } else {
            firstRow = reinterpret_cast<const uint8_t*>(rowBelow(y));
        }
        copyAcross(second_, y, rowBelow, firstRow, out);
    }

private:
    // Row y of `copy`: the rows below mixed down into the padded row's middle, its pads filled
    // per the edge mode, then resampled across into `out` (averaged with `meanWith` if given).
    template <typename RowBelow>
    void copyAcross(const ScaledCopy& copy, int y, const RowBelow& rowBelow, const uint8_t* meanWith,
                    void* out) {
        const AxisTap& tap = copy.rows[y];
        const int pad = copy.columns.pad;
        uint32_t* middle = padded_.data() + pad;
        if (tap.firstWeight == 0 && tap.secondWeight == 0)
            std::fill(middle, middle + width_, 0u);
        else
            mixBytes(rowBelow(tap.first), tap.firstWeight, rowBelow(tap.second), tap.secondWeight,
                     reinterpret_cast<uchar*>(middle), size_t(width_) * 4);
        const bool clamp = edges_ == EdgeMode::Clamp;
        std::fill(padded_.data(), middle, clamp ? middle[0] : 0u);
        std::fill(middle + width_, middle + width_ + pad, clamp ? middle[width_ - 1] : 0u);
        resampleAcross(reinterpret_cast<const uint8_t*>(padded_.data()), copy.columns, meanWith,
                       static_cast<uint8_t*>(out));
    }

    int width_;
    EdgeMode edges_;
    std::optional<ScaledCopy> first_;
    ScaledCopy second_;
    std::vector<uint32_t> padded_, firstRow_;
};

// The passes for the spreads. Scalings about one point commute, so only the products of the
// passes' scales matter: the first pass takes c (1 - d1) and c (1 + d1), with c the product of
// every later 1 + d, and each later pass the level below itself and a copy scaled by
// (1 - d) / (1 + d). The samples are those of every pass scaled by 1 - d and 1 + d, with one
// copy to resample per pass instead of two. The later passes read towards the centre, where
// the level below has what the source holds; reading outwards, they would find the edge of
// the level below, not the picture that lies beyond it in the source.
std::vector<PairMeanPass> makePasses(QSize size, QPointF center, const std::vector<double>& spreads,
                                     EdgeMode edges) {
    double common = 1;
    for (size_t k = 1; k < spreads.size(); ++k)
        common *= 1 + spreads[k];
    std::vector<PairMeanPass> passes;
    passes.reserve(spreads.size());
    passes.emplace_back(size, center, common * (1 - spreads[0]), common * (1 + spreads[0]), edges);
    for (size_t k = 1; k < spreads.size(); ++k)
        passes.emplace_back(size, center, std::nullopt, (1 - spreads[k]) / (1 + spreads[k]), edges);
    return passes;
}

// The rows of one pass between the source and the result, kept in a ring just deep enough for
// the rows the next pass reads at once.
struct PassRows {
    std::vector<uint32_t> ring;
    int ringRows = 0;
    int made = 0; // rows 0 ... made - 1 have been made

    uint32_t* slot(int y, int width) { return ring.data() + size_t(y % ringRows) * width; }
};

} // namespace

// The passes run row by row, each pulling the rows it needs from the one below as it goes, so
// the intermediate images never exist whole: only the source is read from memory and only
// the result written to it, with the rows in between staying in the cache.
void scaledPairMeans(const QImage& source, QPointF center, const std::vector<double>& spreads, EdgeMode edges,
                     QImage& out) {
    const int width = source.width(), height = source.height();
    std::vector<PairMeanPass> passes = makePasses(source.size(), center, spreads, edges);

    // levels[k] holds the rows of passes[k] that passes[k + 1] reads.
    std::vector<PassRows> levels(passes.size() - 1);
    for (size_t k = 0; k < levels.size(); ++k) {
        int deepest = 1;
        for (int y = 0; y < height; ++y)
            deepest =
                std::max(deepest, passes[k + 1].highestRowBelow(y) - passes[k + 1].lowestRowBelow(y) + 1);
        levels[k].ringRows = std::min(deepest, height);
        levels[k].ring.resize(size_t(levels[k].ringRows) * width);
    }

    HeldRows result(source, out);
    // The row of `level` (0 the source, k the output of passes[k - 1]), made on demand.
    const auto rowOf = [&](const auto& self, size_t level, int y) -> const uchar* {
        if (level == 0) return source.constScanLine(y);
        PassRows& rows = levels[level - 1];
        for (; rows.made <= y; ++rows.made) {
            const auto below = [&](int i) { return self(self, level - 1, i); };
            passes[level - 1].makeRow(rows.made, below,
                                      reinterpret_cast<uint8_t*>(rows.slot(rows.made, width)));
        }
        return reinterpret_cast<const uchar*>(rows.slot(y, width));
    };
    // The first pass alone reads the source, for its rows in increasing order: from the next
    // one it makes on, the source rows before the lowest that one reads are read no more.
    const auto firstUnread = [&](int nextRowOfFirstPass) {
        return nextRowOfFirstPass < height ? passes[0].lowestRowBelow(nextRowOfFirstPass) : height;
    };
    const size_t top = passes.size() - 1;
    for (int y = 0; y < height; ++y) {
        const auto below = [&](int i) { return rowOf(rowOf, top, i); };
        passes[top].makeRow(y, below, result.next(y));
        result.release(firstUnread(levels.empty() ? y + 1 : levels[0].made));
    }
}

} // namespace vistrel::imageops::detail

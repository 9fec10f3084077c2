#include "Render/imageops/detail/ScaledPairMeans.h"

#include "Render/imageops/detail/HeldRows.h"
#include "Render/imageops/detail/Resampling.h"
#include "Render/imageops/detail/RowMixKernels.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace vistrel::imageops::detail {
namespace {

// Rows are resampled across from a copy padded with this many pixels on either side, so that
// every output reads two neighbouring pixels with no checks.
constexpr int kPad = 3;

// Outputs begin ... end - 1 read padded pixels o + offset and o + offset + 1.
struct ShiftRun {
    int begin = 0;
    int end = 0;
    int offset = 0;
};

// One row's resampling across, for a scale close to 1: runs of outputs that read their source
// pixels at a fixed offset, each run one call of the row kernel; each output's weight of the
// second pixel.
struct ScaledColumns {
    std::vector<ShiftRun> runs;
    std::vector<uint8_t> farWeights;
};

// Output o reads start + o * step (integers at pixel centres), kept within two pixels of the
// image like the row taps.
ScaledColumns scaledColumns(int width, double start, double step) {
    ScaledColumns columns;
    columns.farWeights.resize(size_t(width));
    for (int o = 0; o < width; ++o) {
        const double position = std::clamp(start + o * step, -2.0, width + 1.0);
        int first = int(std::floor(position));
        uint32_t far = uint32_t(std::lround((position - first) * 256));
        if (far == 256) {
            ++first;
            far = 0;
        }
        const int offset = first + kPad - o;
        if (columns.runs.empty() || columns.runs.back().offset != offset)
            columns.runs.push_back({o, o + 1, offset});
        else
            columns.runs.back().end = o + 1;
        columns.farWeights[size_t(o)] = uint8_t(far);
    }
    return columns;
}

// Resamples the padded row across into `out`; with `meanWith`, `out` is the rounded-up mean of
// the resampled row and that row instead. A run's last outputs are made eight at a time too,
// running on into the next run's outputs, which that run then makes afresh: only the row's
// ends stop a run short.
void resampleAcross(const uint8_t* padded, const ScaledColumns& columns, const uint8_t* meanWith,
                    uint8_t* out) {
    const int width = int(columns.farWeights.size());
    for (const ShiftRun& run : columns.runs) {
        const int first = run.begin * 4;
        const int readable = width + 2 * kPad - 1 - (run.begin + run.offset);
        const int count = std::max(run.end - run.begin,
                                   std::min({(run.end - run.begin + 7) / 8 * 8, width - run.begin, readable}));
        mixNeighbours(padded + first + run.offset * 4, columns.farWeights.data() + run.begin,
                      meanWith ? meanWith + first : nullptr, out + first, count);
    }
}

// One pass: its output rows, each made from rows of the level below. Scaling about a point is
// separable: each copy's output row mixes two rows below (one pair per row) and then resamples
// across (one table per copy).
class PairMeanPass {
public:
    PairMeanPass(QSize size, QPointF center, double spread, EdgeMode edges)
        : width_(size.width()), edges_(edges), padded_(size_t(width_) + 2 * kPad), inward_(width_) {
        // Output pixel o reads centre + (o + 0.5 - centre) * scale - 0.5.
        const auto start = [](double centre, double scale) { return centre + (0.5 - centre) * scale - 0.5; };
        const int height = size.height();
        inwardColumns_ = scaledColumns(width_, start(center.x(), 1 - spread), 1 - spread);
        outwardColumns_ = scaledColumns(width_, start(center.x(), 1 + spread), 1 + spread);
        inwardRows_ = axisTaps(height, start(center.y(), 1 - spread), 1 - spread, height, edges);
        outwardRows_ = axisTaps(height, start(center.y(), 1 + spread), 1 + spread, height, edges);
    }

    // The rows below that output row y reads; both ends only grow with y.
    int lowestRowBelow(int y) const { return std::min(inwardRows_[y].first, outwardRows_[y].first); }
    int highestRowBelow(int y) const { return std::max(inwardRows_[y].second, outwardRows_[y].second); }

    template <typename RowBelow> void makeRow(int y, const RowBelow& rowBelow, uint8_t* out) {
        copyAcross(inwardRows_[y], inwardColumns_, rowBelow, nullptr, inward_.data());
        copyAcross(outwardRows_[y], outwardColumns_, rowBelow,
                   reinterpret_cast<const uint8_t*>(inward_.data()), out);
    }

private:
    // The rows of `tap` mixed down into the padded row's middle, its pads filled per the edge
    // mode, then resampled across into `out` (averaged with `meanWith` if given).
    template <typename RowBelow>
    void copyAcross(const AxisTap& tap, const ScaledColumns& columns, const RowBelow& rowBelow,
                    const uint8_t* meanWith, void* out) {
        uint32_t* middle = padded_.data() + kPad;
        if (tap.firstWeight == 0 && tap.secondWeight == 0)
            std::fill(middle, middle + width_, 0u);
        else
            mixBytes(rowBelow(tap.first), tap.firstWeight, rowBelow(tap.second), tap.secondWeight,
                     reinterpret_cast<uchar*>(middle), size_t(width_) * 4);
        const bool clamp = edges_ == EdgeMode::Clamp;
        std::fill(padded_.begin(), padded_.begin() + kPad, clamp ? middle[0] : 0u);
        std::fill(padded_.end() - kPad, padded_.end(), clamp ? middle[width_ - 1] : 0u);
        resampleAcross(reinterpret_cast<const uint8_t*>(padded_.data()), columns, meanWith,
                       static_cast<uint8_t*>(out));
    }

    int width_;
    EdgeMode edges_;
    ScaledColumns inwardColumns_, outwardColumns_;
    std::vector<AxisTap> inwardRows_, outwardRows_;
    std::vector<uint32_t> padded_, inward_;
};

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
    std::vector<PairMeanPass> passes;
    passes.reserve(spreads.size());
    for (const double spread : spreads)
        passes.emplace_back(source.size(), center, spread, edges);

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

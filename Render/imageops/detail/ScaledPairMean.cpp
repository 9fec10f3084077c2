#include "Render/imageops/detail/ScaledPairMean.h"

#include "Render/imageops/detail/Resampling.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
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
// pixels at a fixed offset, so each run is one plain loop over bytes; the weights are repeated
// for the four bytes of each pixel.
struct ScaledColumns {
    std::vector<ShiftRun> runs;
    std::vector<uint16_t> nearWeights;
    std::vector<uint16_t> farWeights;
};

// Output o reads start + o * step (integers at pixel centres), kept within two pixels of the
// image like the row taps.
ScaledColumns scaledColumns(int width, double start, double step) {
    ScaledColumns columns;
    columns.nearWeights.resize(size_t(width) * 4);
    columns.farWeights.resize(size_t(width) * 4);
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
        std::fill_n(columns.nearWeights.begin() + o * 4, 4, uint16_t(256 - far));
        std::fill_n(columns.farWeights.begin() + o * 4, 4, uint16_t(far));
    }
    return columns;
}

void resampleRun(const uint8_t* __restrict in, const uint16_t* __restrict near, const uint16_t* __restrict far,
                 uint8_t* __restrict out, int bytes) {
    // near * a + far * b + 128 stays below 2^16.
    for (int k = 0; k < bytes; ++k)
        out[k] = uint8_t(uint16_t(near[k] * in[k] + far[k] * in[k + 4] + 128) >> 8);
}

void resampleAcross(const uint8_t* padded, const ScaledColumns& columns, uint8_t* out) {
    for (const ShiftRun& run : columns.runs) {
        const int first = run.begin * 4;
        resampleRun(padded + first + run.offset * 4, columns.nearWeights.data() + first,
                    columns.farWeights.data() + first, out + first, (run.end - run.begin) * 4);
    }
}

// The source rows of `tap` mixed down into the padded row's middle, its pads filled per
// `edges`.
void mixRowsInto(const QImage& source, const AxisTap& tap, EdgeMode edges, std::vector<uint32_t>& padded) {
    const int width = source.width();
    uint32_t* middle = padded.data() + kPad;
    if (tap.firstWeight == 0 && tap.secondWeight == 0)
        std::fill(middle, middle + width, 0u);
    else
        mixBytes(source.constScanLine(tap.first), tap.firstWeight, source.constScanLine(tap.second),
                 tap.secondWeight, reinterpret_cast<uchar*>(middle), size_t(width) * 4);
    const bool clamp = edges == EdgeMode::Clamp;
    std::fill(padded.begin(), padded.begin() + kPad, clamp ? middle[0] : 0u);
    std::fill(padded.end() - kPad, padded.end(), clamp ? middle[width - 1] : 0u);
}

} // namespace

// Scaling about a point is separable: each copy's output row mixes two source rows (one pair
// per row) and then resamples across (one table per copy).
void scaledPairMean(const QImage& source, QPointF center, double spread, EdgeMode edges, QImage& out) {
    const int width = source.width(), height = source.height();
    // Output pixel o reads centre + (o + 0.5 - centre) * scale - 0.5.
    const auto start = [](double centre, double scale) { return centre + (0.5 - centre) * scale - 0.5; };
    const ScaledColumns inwardColumns = scaledColumns(width, start(center.x(), 1 - spread), 1 - spread);
    const ScaledColumns outwardColumns = scaledColumns(width, start(center.x(), 1 + spread), 1 + spread);
    const std::vector<AxisTap> inwardRows = axisTaps(height, start(center.y(), 1 - spread), 1 - spread, height, edges);
    const std::vector<AxisTap> outwardRows =
        axisTaps(height, start(center.y(), 1 + spread), 1 + spread, height, edges);

    std::vector<uint32_t> padded(size_t(width) + 2 * kPad), inward(width), outward(width);
    const auto* inwardBytes = reinterpret_cast<const uint8_t*>(inward.data());
    const auto* outwardBytes = reinterpret_cast<const uint8_t*>(outward.data());
    for (int y = 0; y < height; ++y) {
        mixRowsInto(source, inwardRows[y], edges, padded);
        resampleAcross(reinterpret_cast<const uint8_t*>(padded.data()), inwardColumns,
                       reinterpret_cast<uint8_t*>(inward.data()));
        mixRowsInto(source, outwardRows[y], edges, padded);
        resampleAcross(reinterpret_cast<const uint8_t*>(padded.data()), outwardColumns,
                       reinterpret_cast<uint8_t*>(outward.data()));
        uint8_t* target = out.scanLine(y);
        for (int k = 0; k < width * 4; ++k)
            target[k] = uint8_t((inwardBytes[k] + outwardBytes[k] + 1) >> 1);
    }
}

} // namespace vistrel::imageops::detail

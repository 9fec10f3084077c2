#include "Render/imageops/detail/BoxBlur.h"

#include "Render/imageops/detail/FixedDivisor.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace vistrel::imageops::detail {
namespace {

// Samples are kept at 64 times their 8-bit value between passes, so three passes round once.
constexpr int kValueShift = 6;

struct BoxPass {
    int radius = 0;
    uint32_t edgeWeight = 0; // weight (of 256) of the sample on each side just past the radius
};

// One box of variance sigma² / 3: the widest full box whose variance fits, plus the edge
// weight that makes up the rest.
BoxPass boxPassFor(double sigma) {
    const double variance = sigma * sigma / 3;
    BoxPass pass;
    pass.radius = int(std::floor((std::sqrt(1 + 12 * variance) - 1) / 2));
    const double r = pass.radius;
    const double innerSquares = r * (r + 1) * (2 * r + 1) / 6;
    const double alpha = (variance * (2 * r + 1) - 2 * innerSquares) / (2 * ((r + 1) * (r + 1) - variance));
    pass.edgeWeight = uint32_t(std::lround(std::clamp(alpha, 0.0, 1.0) * 256));
    return pass;
}

// One box pass over `lanes` parallel lines whose consecutive samples are `stride` values apart,
// producing the samples [lo, hi) of `out`. The caller keeps radius + 1 valid samples on both
// sides of that range in `in`.
// Lanes is the number of lanes when known at compile time (a row's channels), 0 otherwise.
template <int Lanes>
void boxPass(const uint16_t* in, uint16_t* out, int lo, int hi, int runtimeLanes, qsizetype stride,
             BoxPass pass, const FixedDivisor& sharedDivide, std::vector<uint64_t>& sums) {
    const int lanes = Lanes > 0 ? Lanes : runtimeLanes;
    const FixedDivisor divide = sharedDivide; // a local copy stays in a register across the stores
    const int r = pass.radius;
    std::fill(sums.begin(), sums.begin() + lanes, 0);
    for (int k = lo - r; k <= lo + r; ++k) {
        const uint16_t* line = in + k * stride;
        for (int j = 0; j < lanes; ++j)
            sums[j] += line[j];
    }
    for (int i = lo; i < hi; ++i) {
        const uint16_t* before = in + (i - r - 1) * stride;
        const uint16_t* leaving = in + (i - r) * stride;
        const uint16_t* after = in + (i + r + 1) * stride;
        uint16_t* target = out + i * stride;
        for (int j = 0; j < lanes; ++j) {
            const uint64_t edges = uint64_t(before[j]) + after[j];
            target[j] = uint16_t(divide((sums[j] << 8) + pass.edgeWeight * edges));
            sums[j] += after[j];
            sums[j] -= leaving[j];
        }
    }
}

// Three passes over a padded buffer of `length` samples per lane, from `a` into `b`. Each pass
// leaves radius + 1 fewer valid samples at each end; the padding of 3 * (radius + 1) is used up
// exactly, so the middle comes out as if the lines continued forever.
template <int Lanes>
void threePasses(uint16_t* a, uint16_t* b, int length, int lanes, qsizetype stride, BoxPass pass,
                 const FixedDivisor& divide, std::vector<uint64_t>& sums) {
    const int step = pass.radius + 1;
    boxPass<Lanes>(a, b, step, length - step, lanes, stride, pass, divide, sums);
    boxPass<Lanes>(b, a, 2 * step, length - 2 * step, lanes, stride, pass, divide, sums);
    boxPass<Lanes>(a, b, 3 * step, length - 3 * step, lanes, stride, pass, divide, sums);
}

// Copies `count` samples into the padded buffer and fills `pad` samples on each side.
void fillPadding(uint16_t* line, int count, int pad, int lanes, qsizetype stride, EdgeMode edges) {
    for (int k = 0; k < pad; ++k) {
        uint16_t* front = line + k * stride;
        uint16_t* back = line + (pad + count + k) * stride;
        if (edges == EdgeMode::Clamp) {
            std::memcpy(front, line + pad * stride, lanes * sizeof(uint16_t));
            std::memcpy(back, line + (pad + count - 1) * stride, lanes * sizeof(uint16_t));
        } else {
            std::fill(front, front + lanes, 0);
            std::fill(back, back + lanes, 0);
        }
    }
}

uint8_t packed(uint16_t value) {
    return uint8_t(std::min<uint32_t>((value + (1u << (kValueShift - 1))) >> kValueShift, 255));
}

template <int channels>
void blurRows(QImage& plane, BoxPass pass, const FixedDivisor& divide, EdgeMode edges) {
    const int width = plane.width();
    const int pad = 3 * (pass.radius + 1);
    const int length = width + 2 * pad;
    std::vector<uint16_t> a(size_t(length) * channels), b(a.size());
    std::vector<uint64_t> sums(channels);
    for (int y = 0; y < plane.height(); ++y) {
        uchar* row = plane.scanLine(y);
        for (int i = 0; i < width * channels; ++i)
            a[pad * channels + i] = uint16_t(row[i] << kValueShift);
        fillPadding(a.data(), width, pad, channels, channels, edges);
        threePasses<channels>(a.data(), b.data(), length, channels, channels, pass, divide, sums);
        for (int i = 0; i < width * channels; ++i)
            row[i] = packed(b[pad * channels + i]);
    }
}

// Columns are blurred in strips a few cache lines wide, walking down the rows, so every read
// stays sequential.
void blurColumns(QImage& plane, int channels, BoxPass pass, const FixedDivisor& divide, EdgeMode edges) {
    const int height = plane.height();
    const int pad = 3 * (pass.radius + 1);
    const int length = height + 2 * pad;
    const int stripValues = 256;
    std::vector<uint16_t> a(size_t(length) * stripValues), b(a.size());
    std::vector<uint64_t> sums(stripValues);
    const int rowValues = plane.width() * channels;
    for (int x0 = 0; x0 < rowValues; x0 += stripValues) {
        const int lanes = std::min(stripValues, rowValues - x0);
        for (int y = 0; y < height; ++y) {
            const uchar* row = plane.constScanLine(y) + x0;
            uint16_t* line = a.data() + size_t(pad + y) * stripValues;
            for (int j = 0; j < lanes; ++j)
                line[j] = uint16_t(row[j] << kValueShift);
        }
        fillPadding(a.data(), height, pad, lanes, stripValues, edges);
        threePasses<0>(a.data(), b.data(), length, lanes, stripValues, pass, divide, sums);
        for (int y = 0; y < height; ++y) {
            uchar* row = plane.scanLine(y) + x0;
            const uint16_t* line = b.data() + size_t(pad + y) * stripValues;
            for (int j = 0; j < lanes; ++j)
                row[j] = packed(line[j]);
        }
    }
}

} // namespace

void boxBlur(QImage& plane, double sigma, EdgeMode edges) {
    if (plane.isNull() || !(sigma > 0)) return;
    const BoxPass pass = boxPassFor(sigma);
    if (pass.radius == 0 && pass.edgeWeight == 0) return;
    const int channels = plane.depth() / 8;
    const FixedDivisor divide(256 * uint64_t(2 * pass.radius + 1) + 2 * pass.edgeWeight);
    if (channels == 4)
        blurRows<4>(plane, pass, divide, edges);
    else
        blurRows<1>(plane, pass, divide, edges);
    blurColumns(plane, channels, pass, divide, edges);
}

} // namespace vistrel::imageops::detail

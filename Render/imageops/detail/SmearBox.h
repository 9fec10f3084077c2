#pragma once

#include "Render/imageops/detail/Rounding.h"

#include <cmath>
#include <cstdint>

namespace vistrel::imageops::detail {

// A box average over a fractional half length: `radius` whole samples to either side of the
// centre at full weight, and the next sample on each side at edgeWeight / 256.
struct SmearBox {
    int radius = 0;
    uint32_t edgeWeight = 0;

    explicit SmearBox(double halfLength)
        : radius(int(halfLength)), edgeWeight(uint32_t(std::lround((halfLength - radius) * 256))) {
        if (edgeWeight == 256) {
            ++radius;
            edgeWeight = 0;
        }
    }

    // The total weight of the box, in 256ths.
    uint64_t divisor() const { return 256 * uint64_t(2 * radius + 1) + 2 * edgeWeight; }
};

// Where a line that moves `slope` (-1 ... 1) per step lies after `step` steps: between
// `whole` and whole + 1, `fraction` (of 256) of the way.
struct LineOffset {
    int whole = 0;
    uint32_t fraction = 0;

    static LineOffset at(int step, double slope) {
        const double position = step * slope;
        LineOffset offset{int(std::floor(position)), 0};
        offset.fraction = roundedNonNegative((position - offset.whole) * 256);
        if (offset.fraction == 256) {
            ++offset.whole;
            offset.fraction = 0;
        }
        return offset;
    }
};

} // namespace vistrel::imageops::detail

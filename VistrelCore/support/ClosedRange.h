#pragma once

#include "VistrelCore/support/TolerantDecoding.h"

namespace vistrel {

// A closed interval lower...upper of doubles.
struct ClosedRange {
    double lower = 0;
    double upper = 0;

    constexpr bool contains(double value) const { return lower <= value && value <= upper; }
    // Limits a value into the range; NaN gives `lower`.
    double clamped(double value) const { return clampFinite(value, lower, upper); }

    bool operator==(const ClosedRange&) const = default;
};

} // namespace vistrel

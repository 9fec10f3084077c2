#pragma once

#include <cstdint>

namespace vistrel::imageops::detail {

// x (0 ... 2^31) rounded to the nearest whole, halves up: std::lround's result for such x, without
// the library call, which the resamplings' tables make thousands of times a frame. x minus its
// whole part is exact, so the comparison is too.
inline uint32_t roundedNonNegative(double x) {
    const auto whole = uint32_t(x);
    return whole + (x - double(whole) >= 0.5 ? 1u : 0u);
}

} // namespace vistrel::imageops::detail

#pragma once

#include <cstdint>

namespace vistrel::imageops::detail {

// Division of non-negative sums by a fixed divisor through one multiplication, rounded to
// nearest. Exact to well under half a unit for quotients below 2^16 and divisors below 2^24.
class FixedDivisor {
public:
    explicit FixedDivisor(uint64_t divisor)
        : reciprocal_(((uint64_t(1) << kShift) + divisor / 2) / divisor) {}

    uint32_t operator()(uint64_t sum) const {
        return uint32_t((sum * reciprocal_ + (uint64_t(1) << (kShift - 1))) >> kShift);
    }

private:
    static constexpr int kShift = 40;
    uint64_t reciprocal_;
};

} // namespace vistrel::imageops::detail

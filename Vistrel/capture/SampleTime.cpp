#include "Vistrel/capture/SampleTime.h"

#include <cmath>

namespace vistrel {

std::optional<SampleTime> SampleTime::fromSeconds(double seconds, std::int32_t timescale) {
    constexpr double kLongestSeconds = 3.2e13; // a million years
    if (timescale < 1 || !std::isfinite(seconds) || std::fabs(seconds) > kLongestSeconds) return std::nullopt;
    const double units = std::round(seconds * double(timescale));
    if (std::fabs(units) >= 9.2e18) return std::nullopt;
    return SampleTime{std::int64_t(units), timescale};
}

} // namespace vistrel

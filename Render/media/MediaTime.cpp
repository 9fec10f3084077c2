#include "Render/media/MediaTime.h"

#include <algorithm>
#include <cmath>

namespace vistrel {

std::optional<MediaTime> MediaTime::fromSeconds(double seconds) {
    if (!std::isfinite(seconds) || std::abs(seconds) > kMaxSeconds) return std::nullopt;
    return MediaTime(std::llround(seconds * double(kTicksPerSecond)));
}

std::optional<MediaTime> MediaTime::fromSeconds(double seconds, std::int64_t timescale) {
    if (timescale < 1 || !std::isfinite(seconds) || std::abs(seconds) > kMaxSeconds) return std::nullopt;
    const double units = std::round(seconds * double(timescale)); // std::round: halves away from zero
    return fromSeconds(units / double(timescale));
}

MediaTime MediaTime::scaledFloor(std::int64_t numerator, std::int64_t denominator) const {
    const __int128 product = __int128(ticks_) * numerator;
    __int128 quotient = product / denominator;
    if (product % denominator != 0 && product < 0) --quotient;
    return MediaTime(std::int64_t(quotient));
}

MediaTimeRange MediaTimeRange::intersection(const MediaTimeRange& other) const {
    const MediaTime from = std::max(start, other.start);
    const MediaTime to = std::min(end(), other.end());
    return {from, std::max(to - from, MediaTime())};
}

} // namespace vistrel

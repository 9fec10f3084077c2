#include "Render/audio/VolumeEnvelope.h"

#include <algorithm>
#include <cmath>

namespace vistrel {

void VolumeEnvelope::addRamp(double start, double duration, float from, float to) {
    if (!std::isfinite(start) || !std::isfinite(duration) || !std::isfinite(from) || !std::isfinite(to)) return;
    const Ramp ramp{start, std::max(duration, 0.0), from, to};
    const auto place = std::upper_bound(ramps_.begin(), ramps_.end(), start,
                                        [](double value, const Ramp& other) { return value < other.start; });
    ramps_.insert(place, ramp);
}

float VolumeEnvelope::at(double t) const {
    // The last ramp that has started by `t` decides.
    const auto after = std::upper_bound(ramps_.begin(), ramps_.end(), t,
                                        [](double value, const Ramp& ramp) { return value < ramp.start; });
    if (after == ramps_.begin()) return volume_;
    const Ramp& ramp = *std::prev(after);
    const double elapsed = t - ramp.start;
    if (ramp.duration <= 0 || elapsed >= ramp.duration) return ramp.to;
    const double share = elapsed / ramp.duration;
    return float(ramp.from + (ramp.to - ramp.from) * share);
}

} // namespace vistrel

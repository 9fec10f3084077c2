#include "VistrelCore/engine/CursorPlayhead.h"

#include "VistrelCore/inputs/InputLog.h"

namespace vistrel {

std::optional<NPoint> CursorPlayhead::position(double seconds) {
    if (samples_.empty()) return std::nullopt;
    if (seconds <= samples_.front().t) return samples_.front().point();
    if (seconds >= samples_.back().t) return samples_.back().point();
    // Going back in time (or NaN) costs a bisection.
    if (!(samples_[before_].t <= seconds)) return InputLog::interpolatedCursor(samples_, seconds);
    while (before_ + 1 < samples_.size() && samples_[before_ + 1].t <= seconds)
        ++before_;
    if (before_ + 1 == samples_.size()) return InputLog::interpolatedCursor(samples_, seconds);

    const CursorSample& before = samples_[before_];
    const CursorSample& after = samples_[before_ + 1];
    const double span = after.t - before.t;
    const double fraction = span > 0 ? (seconds - before.t) / span : 0;
    return NPoint{before.x + fraction * (after.x - before.x), before.y + fraction * (after.y - before.y)};
}

} // namespace vistrel

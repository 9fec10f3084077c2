#include "VistrelCore/engine/QuietGap.h"

namespace vistrel {

std::optional<TimeRange> QuietGap::cut(double minimumPause, double margin) const {
    if (!(range.duration() >= minimumPause)) return std::nullopt;
    const TimeRange cut(range.start + margin, toEnd ? range.end : range.end - margin);
    if (!(cut.duration() > shortestCut)) return std::nullopt;
    return cut;
}

} // namespace vistrel

#pragma once

#include "VistrelCore/project/TimeRange.h"

#include <optional>

namespace vistrel {

// A stretch of source time in which nothing is said.
struct QuietGap {
    // Cuts shorter than this are not worth making.
    static constexpr double shortestCut = 0.1;

    TimeRange range;
    // The gap runs to the end of the recording, so its cut may too.
    bool toEnd = false;

    // The cut for this gap alone, activity ignored: the gap less `margin` at each side (only at
    // the start when it runs to the end); nothing when the gap is shorter than `minimumPause`
    // or the cut would not be longer than shortestCut.
    std::optional<TimeRange> cut(double minimumPause, double margin) const;

    bool operator==(const QuietGap&) const = default;
};

} // namespace vistrel

#pragma once

#include "VistrelCore/project/TimeRange.h"

#include <numeric>
#include <vector>

namespace vistrel {

// The pauses proposed for cutting, in source time.
struct PauseSearch {
    std::vector<TimeRange> ranges; // ascending
    // Long enough pauses left uncut, wholly or partly, because clicks or typing fell in them.
    int skippedForActivity = 0;

    double totalDuration() const {
        return std::accumulate(ranges.begin(), ranges.end(), 0.0,
                               [](double sum, const TimeRange& r) { return sum + r.duration(); });
    }

    bool operator==(const PauseSearch&) const = default;
};

} // namespace vistrel

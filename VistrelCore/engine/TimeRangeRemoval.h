#pragma once

#include "VistrelCore/project/TimeRange.h"

#include <span>
#include <vector>

namespace vistrel {

// True when each range starts and ends at or after the one before it (always for zero or one
// range). Callers test a covering list once and pass the answer to every `removing` against it.
bool areOrdered(std::span<const TimeRange> ranges);

// The pieces of `range` that no range of `covering` overlaps, in time order. Ranges that only
// touch do not overlap; an empty `range` that nothing overlaps comes back as itself. With
// `ordered` (as `areOrdered(covering)` tells) only the covering ranges near `range` are visited.
std::vector<TimeRange> removing(const TimeRange& range, std::span<const TimeRange> covering, bool ordered);

} // namespace vistrel

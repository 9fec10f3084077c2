#pragma once

#include "VistrelCore/engine/TimeMap.h"
#include "VistrelCore/look/LookSegment.h"
#include "VistrelCore/project/TimeRange.h"

#include <optional>
#include <vector>

namespace vistrel::ClipLookTarget {

// The clip under the playhead (the last clip when none holds it) as a range of source time;
// none with fewer than two clips or for a clip of LookSegment::kMinimumLength or less.
// `clips` are in output time.
std::optional<TimeRange> currentClip(const std::vector<TimeRange>& clips, const TimeMap& map, double playhead);

// The look segment that covers `clip`: the first whose bounds are both within 0.01 s of the clip's.
std::optional<LookSegment> segmentOf(const std::vector<LookSegment>& looks, const TimeRange& clip);

} // namespace vistrel::ClipLookTarget

#pragma once

#include "VistrelCore/project/NRect.h"
#include "VistrelCore/project/TimeRange.h"
#include "VistrelCore/project/Timeline.h"

namespace vistrel {

// Whole-timeline transforms that carry the edits of one recording onto the timeline of another
// when two recordings are joined. Each returns a new timeline and touches only times and frame
// geometry: ids, kinds, styles and texts are carried over, and no list is reordered.
namespace TimelineShift {

// Adds `seconds` (which may be negative) to every time: trim, ranges, mask keyframe times,
// splits and join points. A shift of exactly 0 returns the timeline as it is.
Timeline shifted(const Timeline& timeline, double seconds);

// Cuts the timeline down to `range`: every ranged item is intersected with it and kept only when
// more than half a millisecond of it remains (mask keyframes are not clipped); splits are kept
// when more than half a millisecond inside, join points when strictly inside. The result has no
// trim.
Timeline clipped(const Timeline& timeline, const TimeRange& range);

// Places every position and rectangle (fixed zoom focus, mask rectangles and their keyframes,
// annotation rectangles) into `fit`, the part of the frame the recording is shown in. Times do
// not change; a fit of the whole frame returns the timeline as it is.
Timeline mapped(const Timeline& timeline, const NRect& fit);

} // namespace TimelineShift
} // namespace vistrel

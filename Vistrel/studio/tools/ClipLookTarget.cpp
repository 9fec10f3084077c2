#include "Vistrel/studio/tools/ClipLookTarget.h"

#include <algorithm>
#include <cmath>

namespace vistrel::ClipLookTarget {

std::optional<TimeRange> currentClip(const std::vector<TimeRange>& clips, const TimeMap& map, double playhead) {
    if (clips.size() < 2) return std::nullopt;
    const auto holding = std::find_if(clips.begin(), clips.end(), [playhead](const TimeRange& clip) {
        return clip.start <= playhead && playhead < clip.end;
    });
    const TimeRange& clip = holding != clips.end() ? *holding : clips.back();
    // The end is exclusive: the last instant inside the clip maps into its own source range.
    const double start = map.sourceTime(clip.start);
    const double end = map.sourceTime(std::max(clip.start, clip.end - 0.001));
    if (end - start <= LookSegment::kMinimumLength) return std::nullopt;
    return TimeRange(start, std::max(start, end));
}

std::optional<LookSegment> segmentOf(const std::vector<LookSegment>& looks, const TimeRange& clip) {
    constexpr double tolerance = 0.01;
    for (const LookSegment& segment : looks)
        if (std::abs(segment.range.start - clip.start) < tolerance && std::abs(segment.range.end - clip.end) < tolerance)
            return segment;
    return std::nullopt;
}

} // namespace vistrel::ClipLookTarget

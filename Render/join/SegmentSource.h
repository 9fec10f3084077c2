#pragma once

#include "Render/join/MediaJoinSegment.h"
#include "Render/media/MediaInfo.h"
#include "Render/media/MediaTime.h"

#include <optional>
#include <vector>

namespace vistrel::MediaJoiner::detail {

// One segment with what its source holds, and where it lies on the output time line.
struct SegmentSource {
    Segment segment;
    MediaTime outputStart;
    MediaTime length;      // never negative
    MediaTime sourceStart; // the source time shown at outputStart
    std::optional<MediaInfo::Track> video;
    std::optional<MediaInfo::Track> audio;

    MediaTime outputEnd() const { return outputStart + length; }
    // The source time of an output time inside this segment.
    MediaTime sourceTime(MediaTime outputTime) const { return sourceStart + (outputTime - outputStart); }
};

// Probes every source once (MediaError for a file that cannot be read) and lays the segments
// end to end from 0. A length or start that is not a usable number counts as 0.
std::vector<SegmentSource> probeSegments(const std::vector<Segment>& segments);

MediaTime totalLength(const std::vector<SegmentSource>& sources);

} // namespace vistrel::MediaJoiner::detail

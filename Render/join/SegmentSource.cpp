#include "Render/join/SegmentSource.h"

#include <algorithm>

namespace vistrel::MediaJoiner::detail {

namespace {

MediaTime timeOf(double seconds) { return MediaTime::fromSeconds(seconds).value_or(MediaTime()); }

} // namespace

std::vector<SegmentSource> probeSegments(const std::vector<Segment>& segments) {
    std::vector<SegmentSource> sources;
    sources.reserve(segments.size());
    MediaTime cursor;
    for (const Segment& segment : segments) {
        SegmentSource source{segment, cursor, std::max(timeOf(segment.length), MediaTime()),
                             timeOf(segment.range.start), std::nullopt, std::nullopt};
        if (segment.url) {
            const MediaInfo info = MediaInfo::probe(*segment.url);
            const auto videos = info.tracksOf(MediaKind::video);
            const auto audios = info.tracksOf(MediaKind::audio);
            if (!videos.empty()) source.video = videos.front();
            if (!audios.empty()) source.audio = audios.front();
        }
        cursor += source.length;
        sources.push_back(std::move(source));
    }
    return sources;
}

MediaTime totalLength(const std::vector<SegmentSource>& sources) {
    return sources.empty() ? MediaTime() : sources.back().outputEnd();
}

} // namespace vistrel::MediaJoiner::detail

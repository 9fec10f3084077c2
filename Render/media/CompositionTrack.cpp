#include "Render/media/CompositionTrack.h"

#include "Render/media/MediaError.h"

#include <algorithm>

namespace vistrel {

MediaTime CompositionSegment::sourceTime(MediaTime output) const {
    if (outputRange.duration <= MediaTime()) return sourceRange.start;
    const MediaTime offset = std::clamp(output - outputRange.start, MediaTime(), outputRange.duration);
    return sourceRange.start + offset.scaledFloor(sourceRange.duration.ticks(), outputRange.duration.ticks());
}

MediaTime CompositionTrack::end() const {
    return segments_.empty() ? MediaTime() : segments_.back().outputRange.end();
}

std::size_t CompositionTrack::splitAt(MediaTime output) {
    const auto after =
        std::upper_bound(segments_.begin(), segments_.end(), output,
                         [](MediaTime t, const CompositionSegment& s) { return t < s.outputRange.start; });
    if (after == segments_.begin()) return 0;
    const auto index = std::size_t(after - segments_.begin()) - 1;
    CompositionSegment& segment = segments_[index];
    if (segment.outputRange.start == output) return index;
    if (!segment.outputRange.contains(output)) return index + 1;

    CompositionSegment tail = segment;
    const MediaTime sourceSplit = segment.isEmpty() ? MediaTime() : segment.sourceTime(output);
    tail.outputRange = {output, segment.outputRange.end() - output};
    segment.outputRange.duration = output - segment.outputRange.start;
    if (!segment.isEmpty()) {
        tail.sourceRange = {sourceSplit, segment.sourceRange.end() - sourceSplit};
        segment.sourceRange.duration = sourceSplit - segment.sourceRange.start;
    }
    segments_.insert(segments_.begin() + std::ptrdiff_t(index) + 1, tail);
    return index + 1;
}

void CompositionTrack::insert(CompositionSegment segment) {
    const MediaTime at = segment.outputRange.start;
    if (at < MediaTime())
        throw MediaError(QStringLiteral("Media can't be inserted before the start of a track."));
    if (segment.outputRange.isEmpty()) return;
    const MediaTime trackEnd = end();
    if (at > trackEnd) segments_.push_back({std::nullopt, {}, {trackEnd, at - trackEnd}});
    const std::size_t index = splitAt(at);
    for (std::size_t later = index; later < segments_.size(); ++later)
        segments_[later].outputRange.start += segment.outputRange.duration;
    segments_.insert(segments_.begin() + std::ptrdiff_t(index), std::move(segment));
}

void CompositionTrack::insertTimeRange(const MediaTimeRange& range, const MediaTrackRef& source,
                                       MediaTime at) {
    if (range.isEmpty()) return;
    insert({source, range, {at, range.duration}});
}

void CompositionTrack::insertEmptyTimeRange(const MediaTimeRange& range) {
    if (range.isEmpty()) return;
    insert({std::nullopt, {}, range});
}

void CompositionTrack::scaleTimeRange(const MediaTimeRange& range, MediaTime duration) {
    if (range.isEmpty() || duration < MediaTime() || range.start >= end()) return;
    const std::size_t first = splitAt(range.start);
    const std::size_t last = splitAt(range.end());
    const auto remap = [&](MediaTime t) {
        return range.start + (t - range.start).scaledFloor(duration.ticks(), range.duration.ticks());
    };
    std::vector<CompositionSegment> kept(segments_.begin(), segments_.begin() + std::ptrdiff_t(first));
    for (std::size_t index = first; index < segments_.size(); ++index) {
        CompositionSegment segment = segments_[index];
        if (index < last) {
            const MediaTime start = remap(segment.outputRange.start);
            segment.outputRange = {start, remap(segment.outputRange.end()) - start};
            if (segment.outputRange.isEmpty()) continue; // squeezed below one tick
        } else {
            segment.outputRange.start += duration - range.duration;
        }
        kept.push_back(std::move(segment));
    }
    segments_ = std::move(kept);
}

const CompositionSegment* CompositionTrack::segmentAt(MediaTime output) const {
    const auto after =
        std::upper_bound(segments_.begin(), segments_.end(), output,
                         [](MediaTime t, const CompositionSegment& s) { return t < s.outputRange.start; });
    if (after == segments_.begin()) return nullptr;
    const CompositionSegment& segment = *(after - 1);
    return segment.outputRange.contains(output) ? &segment : nullptr;
}

} // namespace vistrel

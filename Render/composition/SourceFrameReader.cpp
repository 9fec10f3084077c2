#include "Render/composition/SourceFrameReader.h"

namespace vistrel {

VideoDecoder& SourceFrameReader::decoderFor(const MediaTrackRef& source) {
    auto& decoder = decoders_[{source.path, source.streamIndex}];
    if (!decoder) {
        decoder = std::make_unique<VideoDecoder>(source.path, source.streamIndex, decoderThreads_);
        decoder->setSkippingUnreferenced(skippingUnreferenced_);
    }
    return *decoder;
}

std::shared_ptr<const VideoFrame> SourceFrameReader::frame(int trackID, MediaTime output) {
    const CompositionTrack* track = composition_.track(trackID);
    const CompositionSegment* segment = track ? track->segmentAt(output) : nullptr;
    if (!segment || segment->isEmpty()) return nullptr;
    return decoderFor(*segment->source).frameAt(segment->sourceTime(output));
}

std::vector<MediaTime> SourceFrameReader::keyFrames(int trackID) {
    const CompositionTrack* track = composition_.track(trackID);
    std::vector<MediaTime> times;
    if (!track) return times;
    for (const CompositionSegment& segment : track->segments()) {
        if (segment.isEmpty() || segment.outputRange.isEmpty() || segment.sourceRange.isEmpty()) continue;
        const std::int64_t sourceTicks = segment.sourceRange.duration.ticks();
        const std::int64_t outputTicks = segment.outputRange.duration.ticks();
        for (const MediaTime key : decoderFor(*segment.source).keyFrames(segment.sourceRange)) {
            // The first output time whose source time, rounded down, reaches the key frame.
            const std::int64_t scaled = (key - segment.sourceRange.start).ticks() * outputTicks;
            const MediaTime at =
                segment.outputRange.start + MediaTime::fromTicks((scaled + sourceTicks - 1) / sourceTicks);
            if (at < segment.outputRange.end() && (times.empty() || at > times.back())) times.push_back(at);
        }
    }
    return times;
}

void SourceFrameReader::setSkippingUnreferenced(bool skipping) {
    skippingUnreferenced_ = skipping;
    for (auto& [source, decoder] : decoders_)
        decoder->setSkippingUnreferenced(skipping);
}

} // namespace vistrel

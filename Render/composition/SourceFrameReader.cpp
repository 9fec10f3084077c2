#include "Render/composition/SourceFrameReader.h"

namespace vistrel {

std::shared_ptr<const VideoFrame> SourceFrameReader::frame(int trackID, MediaTime output) {
    const CompositionTrack* track = composition_.track(trackID);
    const CompositionSegment* segment = track ? track->segmentAt(output) : nullptr;
    if (!segment || segment->isEmpty()) return nullptr;
    auto& decoder = decoders_[{segment->source->path, segment->source->streamIndex}];
    if (!decoder)
        decoder = std::make_unique<VideoDecoder>(segment->source->path, segment->source->streamIndex,
                                                 decoderThreads_);
    return decoder->frameAt(segment->sourceTime(output));
}

} // namespace vistrel

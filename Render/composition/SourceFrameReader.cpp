#include "Render/composition/SourceFrameReader.h"

namespace vistrel {

namespace {

// Each frame thread of a decoder holds frames of its own beside the shared references (at
// 2160p 12 MB each); two decode faster than styled frames are drawn and encoded (a 60 s 1080p60
// export took the same time with two as with four, and 15-20 MiB less memory).
constexpr int kDecoderThreads = 2;

} // namespace

std::shared_ptr<const VideoFrame> SourceFrameReader::frame(int trackID, MediaTime output) {
    const CompositionTrack* track = composition_.track(trackID);
    const CompositionSegment* segment = track ? track->segmentAt(output) : nullptr;
    if (!segment || segment->isEmpty()) return nullptr;
    auto& decoder = decoders_[{segment->source->path, segment->source->streamIndex}];
    if (!decoder)
        decoder = std::make_unique<VideoDecoder>(segment->source->path, segment->source->streamIndex,
                                                 kDecoderThreads);
    return decoder->frameAt(segment->sourceTime(output));
}

} // namespace vistrel

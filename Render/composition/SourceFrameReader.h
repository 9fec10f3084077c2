#pragma once

#include "Render/media/Composition.h"
#include "Render/media/VideoDecoder.h"

#include <map>
#include <memory>

namespace vistrel {

// The source frames of a composition's video tracks by output time, with one decoder per source
// stream, so that a sequence of advancing times decodes each file sequentially. Not
// thread-safe: one thread at a time reads frames; the frames themselves may be shared.
class SourceFrameReader {
public:
    // Each frame thread of a decoder holds frames of its own beside the shared references (at
    // 2160p 12 MB each); two decode faster than styled frames are drawn and encoded (a 60 s
    // 1080p60 export took the same time with two as with four, and 15-20 MiB less memory).
    static constexpr int kDefaultDecoderThreads = 2;

    explicit SourceFrameReader(const Composition& composition, int decoderThreads = kDefaultDecoderThreads)
        : composition_(composition), decoderThreads_(decoderThreads) {}

    // The frame track `trackID` shows at `output`; null in empty time, outside the track, or
    // without such a track. Throws MediaError when a source cannot be decoded.
    std::shared_ptr<const VideoFrame> frame(int trackID, MediaTime output);

private:
    const Composition& composition_;
    int decoderThreads_;
    std::map<std::pair<QString, int>, std::unique_ptr<VideoDecoder>> decoders_;
};

} // namespace vistrel

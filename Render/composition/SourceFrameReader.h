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
    explicit SourceFrameReader(const Composition& composition) : composition_(composition) {}

    // The frame track `trackID` shows at `output`; null in empty time, outside the track, or
    // without such a track. Throws MediaError when a source cannot be decoded.
    std::shared_ptr<const VideoFrame> frame(int trackID, MediaTime output);

private:
    const Composition& composition_;
    std::map<std::pair<QString, int>, std::unique_ptr<VideoDecoder>> decoders_;
};

} // namespace vistrel

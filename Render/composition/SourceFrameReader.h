#pragma once

#include "Render/media/Composition.h"
#include "Render/media/VideoDecoder.h"

#include <map>
#include <memory>
#include <vector>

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
    // The output times, in order, at which track `trackID` first shows each key frame of its
    // sources that their indexes know: drawing can start again at one at the cost of a picture.
    // Throws MediaError when a source cannot be opened.
    std::vector<MediaTime> keyFrames(int trackID);
    // Every decoder, now and later, leaves out frames no other frame refers to while set
    // (VideoDecoder::setSkippingUnreferenced).
    void setSkippingUnreferenced(bool skipping);

private:
    VideoDecoder& decoderFor(const MediaTrackRef& source);

    const Composition& composition_;
    int decoderThreads_;
    bool skippingUnreferenced_ = false;
    std::map<std::pair<QString, int>, std::unique_ptr<VideoDecoder>> decoders_;
};

} // namespace vistrel

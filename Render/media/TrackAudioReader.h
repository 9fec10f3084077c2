#pragma once

#include "Render/media/AudioDecoder.h"
#include "Render/media/CompositionTrack.h"

#include <map>
#include <memory>
#include <vector>

namespace vistrel {

// The sound of one audio track of a composition on the output time line, at 48 kHz interleaved
// float: empty time is silence, and a retimed stretch is played faster or slower (its pitch
// moves with its speed). Keeps one decoder per source stream. Not thread-safe.
class TrackAudioReader {
public:
    TrackAudioReader(CompositionTrack track, int channels = 2);

    // `frameCount` frames from output time `start`; silence outside the track. Throws
    // MediaError when a source cannot be decoded.
    std::vector<float> read(MediaTime start, std::int64_t frameCount);

private:
    void readSegment(const CompositionSegment& segment, std::int64_t from, std::int64_t to,
                     std::int64_t first, std::vector<float>& out);
    AudioDecoder& decoder(const MediaTrackRef& source);

    CompositionTrack track_;
    int channels_;
    std::map<std::pair<QString, int>, std::unique_ptr<AudioDecoder>> decoders_;
};

} // namespace vistrel

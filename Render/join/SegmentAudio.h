#pragma once

#include "Render/join/SegmentSource.h"
#include "Render/media/AudioDecoder.h"

#include <memory>
#include <vector>

namespace vistrel::MediaJoiner::detail {

// The joined sound of the segments as 48 kHz interleaved float, read forward in output time:
// each segment's first sound track from its source start on, silence for gaps, sources without
// sound and whatever a source does not cover. Not thread-safe.
class SegmentAudio {
public:
    SegmentAudio(const std::vector<SegmentSource>& sources, int channels);

    // Whether any segment has sound.
    static bool anySound(const std::vector<SegmentSource>& sources);
    // The channel count that keeps every source's sound: 1 or 2.
    static int channelsFor(const std::vector<SegmentSource>& sources);

    // The samples from the last read's end up to `end` (output time).
    std::vector<float> readUntil(MediaTime end);

private:
    const std::vector<SegmentSource>& sources_;
    int channels_;
    MediaTime position_;
    size_t segmentIndex_ = 0;
    std::unique_ptr<AudioDecoder> decoder_; // of the segment at segmentIndex_, when it has sound
    bool decoderOpened_ = false;
};

} // namespace vistrel::MediaJoiner::detail

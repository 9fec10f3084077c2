#pragma once

#include "Render/audio/TempoStretcher.h"
#include "Render/media/AudioDecoder.h"
#include "Render/media/CompositionTrack.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace vistrel {

// The sound of one composition track on the output time line at 48 kHz interleaved float, as
// the mix hears it: empty time is silence, and a retimed stretch plays faster or slower at its
// own pitch. Reads that move forward continue the stretch where it left off; a jump back starts
// it again. Keeps one decoder per source stream. Not thread-safe.
class MixTrackReader {
public:
    explicit MixTrackReader(CompositionTrack track, int channels = 2);
    ~MixTrackReader();
    MixTrackReader(MixTrackReader&&) noexcept;

    // `frameCount` frames from the 48 kHz output frame `first`. Throws MediaError.
    std::vector<float> read(std::int64_t first, std::int64_t frameCount);

private:
    struct Stretch {
        std::size_t segment = 0;
        std::unique_ptr<TempoStretcher> stretcher;
        std::int64_t nextSourceTick = 0; // where feeding the stretcher goes on
        bool finished = false;
        std::vector<float> buffered;     // stretched frames from bufferedStart on
        std::int64_t bufferedStart = 0;  // frame offset into the segment's output
    };

    AudioDecoder& decoder(const MediaTrackRef& source);
    void readPlain(const CompositionSegment& segment, std::int64_t from, std::int64_t count, float* target);
    void readStretched(std::size_t index, std::int64_t from, std::int64_t count, float* target);
    void restartStretch(std::size_t index, std::int64_t offset);

    CompositionTrack track_;
    int channels_;
    std::map<std::pair<QString, int>, std::unique_ptr<AudioDecoder>> decoders_;
    std::optional<Stretch> stretch_;
};

} // namespace vistrel

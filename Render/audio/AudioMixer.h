#pragma once

#include "Render/audio/AudioMix.h"
#include "Render/audio/MixTrackReader.h"
#include "Render/media/Composition.h"

#include <cstdint>
#include <vector>

namespace vistrel {

// The sound of a composition under its mix at 48 kHz interleaved float: each mixed track times
// its gain, summed. Nothing is normalised or limited here (an export limits what it writes), so
// loud tracks can sum beyond ±1 as they do on playback. Reads are cheapest in time order. Not
// thread-safe; failures throw MediaError.
class AudioMixer {
public:
    static constexpr int kSampleRate = AudioDecoder::kSampleRate;

    AudioMixer(const Composition& composition, const AudioMix& mix, int channels = 2);

    int channels() const { return channels_; }
    // `frameCount` frames from the output frame `first` (frame n is at n / 48,000 s).
    std::vector<float> read(std::int64_t first, std::int64_t frameCount);

private:
    struct Input {
        MixTrackReader reader;
        VolumeEnvelope envelope;
    };

    std::vector<Input> inputs_;
    int channels_;
};

} // namespace vistrel

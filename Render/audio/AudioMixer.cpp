#include "Render/audio/AudioMixer.h"

#include <algorithm>

namespace vistrel {

AudioMixer::AudioMixer(const Composition& composition, const AudioMix& mix, int channels)
    : channels_(std::max(channels, 1)) {
    for (const AudioMix::Input& input : mix.inputs)
        if (const CompositionTrack* track = composition.track(input.trackID))
            inputs_.push_back({MixTrackReader(*track, channels_), input.envelope});
}

std::vector<float> AudioMixer::read(std::int64_t first, std::int64_t frameCount) {
    frameCount = std::max<std::int64_t>(frameCount, 0);
    std::vector<float> mixed(std::size_t(frameCount) * std::size_t(channels_), 0.0f);
    for (Input& input : inputs_) {
        const std::vector<float> samples = input.reader.read(first, frameCount);
        const VolumeEnvelope& envelope = input.envelope;
        for (std::int64_t frame = 0; frame < frameCount; ++frame) {
            const float gain =
                envelope.isConstant() ? envelope.volume() : envelope.at(double(first + frame) / kSampleRate);
            for (int channel = 0; channel < channels_; ++channel) {
                const auto at = std::size_t(frame * channels_ + channel);
                mixed[at] += gain * samples[at];
            }
        }
    }
    return mixed;
}

} // namespace vistrel

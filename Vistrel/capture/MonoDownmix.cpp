#include "Vistrel/capture/MonoDownmix.h"

namespace vistrel {

void appendMonoDownmix(const AudioSample& sound, int rate, std::vector<float>& into) {
    if (sound.channels <= 0 || sound.sampleRate <= 0 || rate <= 0) return;
    const std::int64_t frames = sound.frameCount();
    const double step = double(sound.sampleRate) / rate;
    for (double at = 0; at < double(frames); at += step) {
        const std::int64_t frame = std::int64_t(at);
        float sum = 0;
        for (int c = 0; c < sound.channels; ++c) sum += sound.samples[std::size_t(frame * sound.channels + c)];
        into.push_back(sum / float(sound.channels));
    }
}

} // namespace vistrel

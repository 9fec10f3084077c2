#pragma once

#include "Render/platform/SpeechSynthesizer.h"

#include <memory>
#include <vector>

struct SwrContext;

namespace vistrel::VoiceoverGenerator {

// Gathers the speech of one line as 48 kHz mono samples, resampling each stretch from the
// engine's rate. One resampler serves all stretches of the same rate, so its filter state runs
// across them; a change of rate drains the old one first. Not thread-safe.
class SampleCollector {
public:
    SampleCollector();
    ~SampleCollector();
    SampleCollector(const SampleCollector&) = delete;
    SampleCollector& operator=(const SampleCollector&) = delete;

    // Throws AudioError when the stretch cannot be converted.
    void append(const SpeechSynthesizer::Audio& audio);
    // Drains what the resampler still holds; call once the speech has ended.
    void flush();

    const std::vector<float>& samples() const { return samples_; }
    std::vector<float> takeSamples() { return std::move(samples_); }

private:
    struct ResamplerFreer {
        void operator()(SwrContext* context) const;
    };

    std::vector<float> samples_;
    std::unique_ptr<SwrContext, ResamplerFreer> converter_;
    int converterRate_ = 0;
};

} // namespace vistrel::VoiceoverGenerator

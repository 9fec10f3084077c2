#include "Render/audio/SampleCollector.h"

#include "Render/audio/AudioError.h"
#include "Render/audio/AudioFormat.h"
#include "Render/audio/FFmpegErrorText.h"

extern "C" {
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
}

namespace vistrel::VoiceoverGenerator {

namespace {

[[noreturn]] void fail(int averror) {
    throw AudioError::converting(ffmpegErrorText(averror));
}

} // namespace

void SampleCollector::ResamplerFreer::operator()(SwrContext* context) const {
    swr_free(&context);
}

SampleCollector::SampleCollector() = default;
SampleCollector::~SampleCollector() = default;

void SampleCollector::append(const SpeechSynthesizer::Audio& audio) {
    if (audio.samples.empty()) return;
    if (audio.sampleRate <= 0) throw AudioError::converting(QStringLiteral("the speech has no sample rate"));
    if (!converter_ || converterRate_ != audio.sampleRate) {
        flush();
        SwrContext* raw = nullptr;
        AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
        if (const int result = swr_alloc_set_opts2(&raw, &mono, AV_SAMPLE_FMT_FLT, AudioFormat::sampleRate,
                                                   &mono, AV_SAMPLE_FMT_FLT, audio.sampleRate, 0, nullptr);
            result < 0)
            fail(result);
        converter_.reset(raw);
        if (const int result = swr_init(raw); result < 0) fail(result);
        converterRate_ = audio.sampleRate;
    }

    const auto inputCount = int(audio.samples.size());
    // The resampler's own bound: everything it can give for this input, with what it held.
    const int capacity = swr_get_out_samples(converter_.get(), inputCount);
    if (capacity < 0) fail(capacity);
    const std::size_t offset = samples_.size();
    samples_.resize(offset + std::size_t(capacity));
    auto* output = reinterpret_cast<uint8_t*>(samples_.data() + offset);
    const auto* input = reinterpret_cast<const uint8_t*>(audio.samples.data());
    const int converted = swr_convert(converter_.get(), &output, capacity, &input, inputCount);
    samples_.resize(offset + std::size_t(std::max(converted, 0)));
    if (converted < 0) fail(converted);
}

void SampleCollector::flush() {
    if (!converter_) return;
    const std::unique_ptr<SwrContext, ResamplerFreer> draining = std::move(converter_);
    converterRate_ = 0;
    constexpr int chunk = 4096;
    // A bounded drain: the resampler holds at most a filter's length of samples.
    for (int round = 0; round < 8; ++round) {
        const std::size_t offset = samples_.size();
        samples_.resize(offset + chunk);
        auto* output = reinterpret_cast<uint8_t*>(samples_.data() + offset);
        const int converted = swr_convert(draining.get(), &output, chunk, nullptr, 0);
        samples_.resize(offset + std::size_t(std::max(converted, 0)));
        if (converted < 0) fail(converted);
        if (converted == 0) return;
    }
}

} // namespace vistrel::VoiceoverGenerator

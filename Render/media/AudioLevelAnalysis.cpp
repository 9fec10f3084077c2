#include "Render/media/AudioLevelAnalysis.h"

#include "Render/media/MediaInfo.h"
#include "Render/media/detail/StreamDecoder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>

namespace vistrel {

namespace {

using namespace media_detail;

// The file's duration as a whole: the latest end of any of its tracks.
double fileDuration(const QString& path) {
    double end = 0;
    for (const MediaInfo::Track& track : MediaInfo::probe(path).tracks)
        end = std::max(end, track.timeRange.end().seconds());
    return end;
}

ResampleContextPtr makeResampler(const AVCodecContext& codec) {
    AVChannelLayout inLayout{};
    if (codec.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC || av_channel_layout_copy(&inLayout, &codec.ch_layout) < 0)
        av_channel_layout_default(&inLayout, std::max(codec.ch_layout.nb_channels, 1));
    AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
    SwrContext* raw = nullptr;
    const int status = swr_alloc_set_opts2(&raw, &mono, AV_SAMPLE_FMT_S16, AudioLevelAnalysis::kSampleRate,
                                           &inLayout, codec.sample_fmt, codec.sample_rate, 0, nullptr);
    av_channel_layout_uninit(&inLayout);
    ResampleContextPtr resampler(raw);
    if (status < 0 || swr_init(resampler.get()) < 0) return nullptr;
    return resampler;
}

// Folds samples into the two envelopes, each sample into the slice its running index falls in.
class EnvelopeBuilder {
public:
    EnvelopeBuilder(double seconds, int buckets)
        : peaks_(std::size_t(buckets), 0.0f), waveform_(AudioLevelAnalysis::waveformLength(seconds, buckets), 0.0f) {
        const double expected = seconds * AudioLevelAnalysis::kSampleRate;
        perPeak_ = std::max(1.0, expected / double(peaks_.size()));
        perWave_ = std::max(1.0, expected / double(waveform_.size()));
    }

    void add(const std::int16_t* samples, int count) {
        for (int k = 0; k < count; ++k) {
            // As unsigned, so that -32768 gives 1.0.
            const float value = float(unsigned(std::abs(int(samples[k])))) / 32768.0f;
            raise(peaks_, n_ / perPeak_, value);
            raise(waveform_, n_ / perWave_, value);
            n_ += 1;
        }
    }

    AudioLevelAnalysis finish(double seconds) {
        const float loudest = *std::max_element(peaks_.begin(), peaks_.end());
        const float divisor = std::max(loudest, AudioLevelAnalysis::kMinDivisor);
        for (std::vector<float>* list : {&peaks_, &waveform_})
            for (float& value : *list) value = std::min(1.0f, value / divisor);
        return {std::move(peaks_), std::move(waveform_), seconds};
    }

private:
    static void raise(std::vector<float>& slices, double position, float value) {
        const double last = double(slices.size() - 1);
        float& slot = slices[std::size_t(std::min(last, std::floor(position)))];
        slot = std::max(slot, value);
    }

    std::vector<float> peaks_;
    std::vector<float> waveform_;
    double perPeak_ = 1;
    double perWave_ = 1;
    double n_ = 0;
};

std::optional<AudioLevelAnalysis> analyzeOrThrow(const QString& path, int buckets, const std::stop_token& stop) {
    const double seconds = fileDuration(path);
    if (!std::isfinite(seconds) || seconds <= 0) return std::nullopt;
    StreamDecoder stream(path, MediaKind::audio, -1, 1);
    ResampleContextPtr resampler = makeResampler(stream.codec());
    if (!resampler) return std::nullopt;

    EnvelopeBuilder envelope(seconds, buckets);
    FramePtr frame = allocFrame();
    std::vector<std::int16_t> scratch;
    const auto convert = [&](const uint8_t** input, int inputFrames) {
        const int capacity = swr_get_out_samples(resampler.get(), inputFrames);
        if (capacity <= 0) return true;
        if (scratch.size() < std::size_t(capacity)) scratch.resize(std::size_t(capacity));
        auto* target = reinterpret_cast<uint8_t*>(scratch.data());
        const int converted = swr_convert(resampler.get(), &target, capacity, input, inputFrames);
        if (converted < 0) return false;
        envelope.add(scratch.data(), converted);
        return true;
    };
    while (stream.receive(frame.get())) {
        if (stop.stop_requested()) return std::nullopt;
        const bool converted = convert(const_cast<const uint8_t**>(frame->extended_data), frame->nb_samples);
        av_frame_unref(frame.get());
        if (!converted) return std::nullopt;
    }
    if (stop.stop_requested() || !convert(nullptr, 0)) return std::nullopt;
    return envelope.finish(seconds);
}

} // namespace

std::size_t AudioLevelAnalysis::waveformLength(double seconds, int buckets) {
    const double wanted = std::isfinite(seconds) ? std::floor(kWaveformValuesPerSecond * std::max(seconds, 0.0))
                                                 : double(kMaxWaveformValues);
    return std::size_t(std::min(std::max(double(buckets), wanted), double(kMaxWaveformValues)));
}

std::optional<AudioLevelAnalysis> AudioLevelAnalysis::analyze(const QString& path, int buckets, std::stop_token stop) {
    if (buckets <= 0) return std::nullopt;
    try {
        return analyzeOrThrow(path, buckets, stop);
    } catch (const std::exception&) {
        return std::nullopt; // no audio track, unreadable or damaged file: no levels
    }
}

} // namespace vistrel

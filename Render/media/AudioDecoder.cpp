#include "Render/media/AudioDecoder.h"

#include "Render/media/MediaError.h"
#include "Render/media/detail/StreamDecoder.h"
#include "Render/media/detail/StreamTime.h"

#include <algorithm>

namespace vistrel {

namespace media_detail {

// Decoded frames of one audio stream, converted to 48 kHz interleaved float.
class AudioStreamReader {
public:
    AudioStreamReader(const QString& path, int streamIndex, int channels)
        : stream_(path, MediaKind::audio, streamIndex, 1), channels_(channels) {
        resetResampler();
    }

    // Appends the next stretch of samples to `out`; answers the 48 kHz index of its first
    // frame when the stream stamped it. False once the stream and the resampler are drained.
    bool next(std::vector<float>& out, std::optional<std::int64_t>& firstSample) {
        firstSample.reset();
        if (stream_.receive(frame_.get())) {
            if (frame_->best_effort_timestamp != AV_NOPTS_VALUE)
                firstSample = av_rescale_q_rnd(frame_->best_effort_timestamp, stream_.stream().time_base,
                                               {1, AudioDecoder::kSampleRate}, AV_ROUND_NEAR_INF);
            convert(out, const_cast<const uint8_t**>(frame_->extended_data), frame_->nb_samples);
            av_frame_unref(frame_.get());
            return true;
        }
        const std::size_t before = out.size();
        convert(out, nullptr, 0); // the resampler's tail
        return out.size() > before;
    }

    // Seeks a little before `sample`: a lapped codec (AAC) decodes a frame whole only after the
    // packet before it, and a file's first packet carries the encoder's priming, which the
    // decoder skips only when it reads that packet. Seeking straight to the start would begin
    // at the second packet and give a stretch of near silence. The caller drops what lies before
    // the sample it asked for.
    void seek(std::int64_t sample) {
        const AVCodecParameters& parameters = *stream_.stream().codecpar;
        const std::int64_t frameSamples = std::max(parameters.frame_size, 1024);
        const std::int64_t preroll =
            av_rescale(2 * frameSamples, AudioDecoder::kSampleRate, std::max(parameters.sample_rate, 1));
        stream_.seek(av_rescale_q(sample - preroll, {1, AudioDecoder::kSampleRate}, stream_.stream().time_base));
        resetResampler();
    }

private:
    void resetResampler() {
        const AVCodecContext& codec = stream_.codec();
        AVChannelLayout inLayout{};
        if (codec.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC ||
            av_channel_layout_copy(&inLayout, &codec.ch_layout) < 0)
            av_channel_layout_default(&inLayout, std::max(codec.ch_layout.nb_channels, 1));
        AVChannelLayout outLayout{};
        av_channel_layout_default(&outLayout, channels_);
        SwrContext* raw = nullptr;
        int status = swr_alloc_set_opts2(&raw, &outLayout, AV_SAMPLE_FMT_FLT, AudioDecoder::kSampleRate,
                                         &inLayout, codec.sample_fmt, codec.sample_rate, 0, nullptr);
        av_channel_layout_uninit(&inLayout);
        av_channel_layout_uninit(&outLayout);
        resampler_.reset(raw);
        // A mono source plays at full level on every channel rather than 3 dB down.
        if (status >= 0 && codec.ch_layout.nb_channels == 1) {
            const std::vector<double> everyChannel(std::size_t(channels_), 1.0);
            status = swr_set_matrix(raw, everyChannel.data(), 1);
        }
        if (status >= 0) status = swr_init(resampler_.get());
        if (status < 0) throw MediaError::fromCode(QStringLiteral("Resampling"), stream_.path(), status);
    }

    void convert(std::vector<float>& out, const uint8_t** input, int inputFrames) {
        const int capacity = swr_get_out_samples(resampler_.get(), inputFrames);
        if (capacity <= 0) return;
        const std::size_t offset = out.size();
        out.resize(offset + std::size_t(capacity) * std::size_t(channels_));
        auto* target = reinterpret_cast<uint8_t*>(out.data() + offset);
        const int converted = swr_convert(resampler_.get(), &target, capacity, input, inputFrames);
        if (converted < 0) {
            out.resize(offset);
            throw MediaError::fromCode(QStringLiteral("Resampling"), stream_.path(), converted);
        }
        out.resize(offset + std::size_t(converted) * std::size_t(channels_));
    }

    StreamDecoder stream_;
    int channels_;
    ResampleContextPtr resampler_;
    FramePtr frame_ = allocFrame();
};

} // namespace media_detail

namespace {

// Further ahead than this a read seeks instead of decoding through.
constexpr std::int64_t kSeekAheadSamples = 3 * AudioDecoder::kSampleRate;
// Stamped gaps longer than this between decoded frames are filled with silence; shorter ones
// are resampler delay and rounding.
constexpr std::int64_t kGapSamples = AudioDecoder::kSampleRate / 50;

} // namespace

AudioDecoder::AudioDecoder(const QString& path, int streamIndex, int channels)
    : reader_(std::make_unique<media_detail::AudioStreamReader>(path, streamIndex, std::max(channels, 1))),
      channels_(std::max(channels, 1)) {}

AudioDecoder::~AudioDecoder() = default;

void AudioDecoder::restartAt(std::int64_t sample) {
    reader_->seek(sample);
    buffered_.clear();
    positioned_ = false;
    drained_ = false;
}

bool AudioDecoder::decodeMore() {
    if (drained_) return false;
    std::vector<float> samples;
    std::optional<std::int64_t> firstSample;
    if (!reader_->next(samples, firstSample)) {
        drained_ = true;
        return false;
    }
    const auto bufferedFrames = std::int64_t(buffered_.size()) / channels_;
    if (!positioned_) {
        bufferedStart_ = firstSample.value_or(0);
        positioned_ = true;
    } else if (firstSample && *firstSample > bufferedStart_ + bufferedFrames + kGapSamples) {
        buffered_.resize(std::size_t(*firstSample - bufferedStart_) * std::size_t(channels_), 0.0f);
    }
    buffered_.insert(buffered_.end(), samples.begin(), samples.end());
    return true;
}

std::optional<std::int64_t> AudioDecoder::soundEnd() const {
    if (!drained_ || !positioned_) return std::nullopt;
    return bufferedStart_ + std::int64_t(buffered_.size()) / channels_;
}

std::vector<float> AudioDecoder::read(MediaTime start, std::int64_t frameCount) {
    frameCount = std::max<std::int64_t>(frameCount, 0);
    std::vector<float> out(std::size_t(frameCount) * std::size_t(channels_), 0.0f);
    const std::int64_t first = start.ticks() * kSamplesPerTick;
    const std::int64_t last = first + frameCount;

    const auto bufferedEnd = [&] { return bufferedStart_ + std::int64_t(buffered_.size()) / channels_; };
    if (!positioned_ && buffered_.empty() && !drained_)
        restartAt(first);
    else if (first < bufferedStart_ || (!drained_ && first > bufferedEnd() + kSeekAheadSamples))
        restartAt(first);

    while ((!positioned_ || bufferedEnd() < last) && decodeMore()) {
    }

    const std::int64_t from = std::max(first, bufferedStart_);
    const std::int64_t to = std::min(last, bufferedEnd());
    if (to > from)
        std::copy_n(buffered_.begin() + std::ptrdiff_t((from - bufferedStart_) * channels_),
                    std::ptrdiff_t((to - from) * channels_),
                    out.begin() + std::ptrdiff_t((from - first) * channels_));

    // Reads move forward: what lies before this read's start is no longer needed.
    const std::int64_t keepFrom = std::clamp(first, bufferedStart_, bufferedEnd());
    buffered_.erase(buffered_.begin(),
                    buffered_.begin() + std::ptrdiff_t((keepFrom - bufferedStart_) * channels_));
    bufferedStart_ = keepFrom;
    return out;
}

} // namespace vistrel

#include "Render/media/detail/AudioEncoder.h"

#include "Render/media/MediaError.h"
#include "Render/media/detail/EncoderOutput.h"
#include "VistrelCore/support/FileFailureText.h"


#include <algorithm>
#include <cmath>

namespace vistrel::media_detail {

namespace {

constexpr int kMaxChannels = 8;
// What AAC-LC in FFmpeg's encoder uses when the encoder does not say otherwise.
constexpr int kDefaultBlockSize = 1024;

[[noreturn]] void refuse(const QString& path, const QString& reason) {
    throw MediaError(fileFailureText(QStringLiteral("Writing"), path, reason));
}

} // namespace

AudioEncoder::AudioEncoder(AVFormatContext* file, const MediaWriter::AudioSettings& settings,
                           const QString& path)
    : file_(file), path_(path), block_(allocFrame()), packet_(allocPacket()), channels_(settings.channels) {
    if (channels_ < 1 || channels_ > kMaxChannels)
        refuse(path_, QStringLiteral("%1 audio channels are not supported").arg(channels_));
    const int bitRate = settings.bitRate.value_or(channels_ >= 2 ? 192000 : 128000);
    if (bitRate < 8000 || bitRate > 1'536'000)
        refuse(path_, QStringLiteral("the audio bit rate is out of range"));

    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_AAC);
    if (!codec) refuse(path_, QStringLiteral("the AAC encoder is not available"));
    stream_ = avformat_new_stream(file_, nullptr);
    if (!stream_) throw std::bad_alloc();
    encoder_.reset(avcodec_alloc_context3(codec));
    if (!encoder_) throw std::bad_alloc();

    AVCodecContext* c = encoder_.get();
    c->sample_fmt = AV_SAMPLE_FMT_FLTP;
    c->sample_rate = MediaWriter::kAudioSampleRate;
    c->time_base = AVRational{1, MediaWriter::kAudioSampleRate};
    av_channel_layout_default(&c->ch_layout, channels_);
    c->bit_rate = bitRate;
    if (file_->oformat->flags & AVFMT_GLOBALHEADER) c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    checkWriting(avcodec_open2(c, codec, nullptr), path_);
    checkWriting(avcodec_parameters_from_context(stream_->codecpar, c), path_);
    stream_->time_base = c->time_base;

    blockSize_ = c->frame_size > 0 ? c->frame_size : kDefaultBlockSize;
    block_->format = c->sample_fmt;
    block_->sample_rate = c->sample_rate;
    block_->nb_samples = blockSize_;
    checkWriting(av_channel_layout_copy(&block_->ch_layout, &c->ch_layout), path_);
    checkWriting(av_frame_get_buffer(block_.get(), 0), path_);
}

void AudioEncoder::write(std::span<const float> samples) {
    if (samples.size() % std::size_t(channels_) != 0)
        refuse(path_, QStringLiteral("the audio samples do not fill whole sample frames"));
    std::size_t offset = 0;
    const std::size_t frames = samples.size() / std::size_t(channels_);
    while (offset < frames) {
        if (filled_ == 0) checkWriting(av_frame_make_writable(block_.get()), path_);
        const std::size_t count = std::min(frames - offset, std::size_t(blockSize_ - filled_));
        for (int channel = 0; channel < channels_; ++channel) {
            float* plane = reinterpret_cast<float*>(block_->extended_data[channel]) + filled_;
            for (std::size_t i = 0; i < count; ++i) {
                // The AAC encoder fails the whole stream on a NaN or infinity; such a sample
                // plays as silence instead.
                const float value = samples[(offset + i) * std::size_t(channels_) + std::size_t(channel)];
                plane[i] = std::isfinite(value) ? value : 0.0f;
            }
        }
        filled_ += int(count);
        offset += count;
        if (filled_ == blockSize_) sendBlock();
    }
}

void AudioEncoder::sendBlock() {
    block_->nb_samples = filled_;
    block_->pts = samplesSent_;
    encodeAndWrite(encoder_.get(), block_.get(), stream_, file_, packet_.get(), path_);
    samplesSent_ += filled_;
    filled_ = 0;
    block_->nb_samples = blockSize_;
}

void AudioEncoder::finish() {
    if (filled_ > 0) {
        // Encoders that cannot take a short last block get it padded with silence.
        if (!(encoder_->codec->capabilities & AV_CODEC_CAP_SMALL_LAST_FRAME)) {
            for (int channel = 0; channel < channels_; ++channel)
                std::fill_n(reinterpret_cast<float*>(block_->extended_data[channel]) + filled_,
                            blockSize_ - filled_, 0.0f);
            filled_ = blockSize_;
        }
        sendBlock();
    }
    encodeAndWrite(encoder_.get(), nullptr, stream_, file_, packet_.get(), path_);
}

} // namespace vistrel::media_detail

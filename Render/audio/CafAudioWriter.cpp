#include "Render/audio/CafAudioWriter.h"
#include "Render/media/VideoLibraries.h"

#include "Render/audio/AudioError.h"
#include "Render/audio/AudioFormat.h"
#include "Render/audio/FFmpegErrorText.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
}

#include <algorithm>
#include <bit>
#include <vector>

// Samples go to and from the files' little-endian PCM as they lie in memory.
static_assert(std::endian::native == std::endian::little);

namespace vistrel {

void CafAudioWriter::ContextDeleter::operator()(AVFormatContext* context) const {
    if (context->pb) avio_closep(&context->pb);
    avformat_free_context(context);
}

CafAudioWriter::CafAudioWriter(const QString& path) : path_(path) {
    requireVideoLibraries();
    AVFormatContext* raw = nullptr;
    const QByteArray pathBytes = path.toUtf8();
    if (const int result = avformat_alloc_output_context2(&raw, nullptr, "caf", pathBytes.constData());
        result < 0)
        fail(result);
    context_.reset(raw);
    // Bit-exact: no encoder name or other build-dependent text in the header.
    context_->flags |= AVFMT_FLAG_BITEXACT;

    AVStream* stream = avformat_new_stream(context_.get(), nullptr);
    if (!stream) fail(AVERROR(ENOMEM));
    AVCodecParameters* parameters = stream->codecpar;
    parameters->codec_type = AVMEDIA_TYPE_AUDIO;
    parameters->codec_id = AV_CODEC_ID_PCM_F32LE;
    parameters->sample_rate = AudioFormat::sampleRate;
    av_channel_layout_default(&parameters->ch_layout, 1);
    parameters->bits_per_coded_sample = 32;
    parameters->block_align = 4;
    stream->time_base = AVRational{1, AudioFormat::sampleRate};

    if (const int result = avio_open(&context_->pb, pathBytes.constData(), AVIO_FLAG_WRITE); result < 0)
        fail(result);
    if (const int result = avformat_write_header(context_.get(), nullptr); result < 0) fail(result);
}

CafAudioWriter::~CafAudioWriter() = default;

void CafAudioWriter::write(std::span<const float> samples) {
    if (samples.empty()) return;
    AVPacket* packet = av_packet_alloc();
    if (!packet) fail(AVERROR(ENOMEM));
    const auto bytes = int(samples.size_bytes());
    int result = av_new_packet(packet, bytes);
    if (result >= 0) {
        std::copy_n(reinterpret_cast<const uint8_t*>(samples.data()), bytes, packet->data);
        packet->stream_index = 0;
        packet->pts = packet->dts = framesWritten_;
        packet->duration = std::int64_t(samples.size());
        result = av_write_frame(context_.get(), packet);
    }
    av_packet_free(&packet);
    if (result < 0) fail(result);
    framesWritten_ += std::int64_t(samples.size());
}

void CafAudioWriter::writeSilence(std::int64_t frames) {
    if (frames < 1) return;
    const std::vector<float> second(std::size_t(std::min<std::int64_t>(frames, AudioFormat::sampleRate)),
                                    0.0f);
    while (frames > 0) {
        const auto chunk = std::min<std::int64_t>(frames, std::int64_t(second.size()));
        write(std::span(second).first(std::size_t(chunk)));
        frames -= chunk;
    }
}

void CafAudioWriter::finish() {
    if (finished_) return;
    finished_ = true;
    if (const int result = av_write_trailer(context_.get()); result < 0) fail(result);
    if (const int result = avio_closep(&context_->pb); result < 0) fail(result);
}

void CafAudioWriter::fail(int averror) const {
    throw AudioError::writing(path_, ffmpegErrorText(averror));
}

} // namespace vistrel

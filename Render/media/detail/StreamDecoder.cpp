#include "Render/media/detail/StreamDecoder.h"

#include "Render/media/MediaError.h"
#include "Render/media/detail/InputFile.h"

#include <algorithm>
#include <optional>

namespace vistrel::media_detail {

namespace {

bool isPicture(const AVStream& stream) {
    return stream.disposition & AV_DISPOSITION_ATTACHED_PIC;
}

AVMediaType avType(MediaKind kind) {
    return kind == MediaKind::video ? AVMEDIA_TYPE_VIDEO : AVMEDIA_TYPE_AUDIO;
}

} // namespace

StreamDecoder::StreamDecoder(const QString& path, MediaKind kind, int streamIndex, int threads)
    : path_(path), file_(openInputFile(path)) {
    for (unsigned index = 0; index < file_->nb_streams && !stream_; ++index) {
        AVStream* candidate = file_->streams[index];
        const bool wanted = streamIndex < 0 ? !isPicture(*candidate) : int(index) == streamIndex;
        if (wanted && candidate->codecpar->codec_type == avType(kind)) stream_ = candidate;
    }
    if (!stream_)
        throw MediaError::fromCode(QStringLiteral("Finding a stream in"), path, AVERROR_STREAM_NOT_FOUND);
    for (unsigned index = 0; index < file_->nb_streams; ++index)
        file_->streams[index]->discard = file_->streams[index] == stream_ ? AVDISCARD_DEFAULT : AVDISCARD_ALL;

    const AVCodec* decoder = avcodec_find_decoder(stream_->codecpar->codec_id);
    if (!decoder)
        throw MediaError::fromCode(QStringLiteral("Finding a decoder for"), path, AVERROR_DECODER_NOT_FOUND);
    codec_.reset(avcodec_alloc_context3(decoder));
    if (!codec_) throw std::bad_alloc();
    int status = avcodec_parameters_to_context(codec_.get(), stream_->codecpar);
    if (status < 0) throw MediaError::fromCode(QStringLiteral("Decoding"), path, status);
    codec_->pkt_timebase = stream_->time_base;
    codec_->thread_count = threads;
    status = avcodec_open2(codec_.get(), decoder, nullptr);
    if (status < 0) throw MediaError::fromCode(QStringLiteral("Decoding"), path, status);
}

bool StreamDecoder::receive(AVFrame* frame) {
    for (;;) {
        const int received = avcodec_receive_frame(codec_.get(), frame);
        if (received == 0) return true;
        if (received == AVERROR_EOF) return false;
        if (received != AVERROR(EAGAIN))
            throw MediaError::fromCode(QStringLiteral("Decoding"), path_, received);
        if (flushing_) return false;

        const int read = av_read_frame(file_.get(), packet_.get());
        if (read == AVERROR_EOF) {
            flushing_ = true;
            avcodec_send_packet(codec_.get(), nullptr);
            continue;
        }
        if (read < 0) throw MediaError::fromCode(QStringLiteral("Reading"), path_, read);
        if (packet_->stream_index == stream_->index) {
            const int sent = avcodec_send_packet(codec_.get(), packet_.get());
            // A damaged packet costs its own frames only; the stream goes on.
            if (sent < 0 && sent != AVERROR_INVALIDDATA && sent != AVERROR(EAGAIN)) {
                av_packet_unref(packet_.get());
                throw MediaError::fromCode(QStringLiteral("Decoding"), path_, sent);
            }
        }
        av_packet_unref(packet_.get());
    }
}

bool StreamDecoder::receiveKeyFrame(AVFrame* frame) {
    for (;;) {
        const int read = av_read_frame(file_.get(), packet_.get());
        if (read == AVERROR_EOF) return false;
        if (read < 0) throw MediaError::fromCode(QStringLiteral("Reading"), path_, read);
        if (packet_->stream_index != stream_->index || !(packet_->flags & AV_PKT_FLAG_KEY)) {
            av_packet_unref(packet_.get());
            continue;
        }
        const int sent = avcodec_send_packet(codec_.get(), packet_.get());
        av_packet_unref(packet_.get());
        if (sent < 0 && sent != AVERROR_INVALIDDATA) throw MediaError::fromCode(QStringLiteral("Decoding"), path_, sent);
        // Draining gives the picture at once, without the frames a reordering decoder waits for.
        avcodec_send_packet(codec_.get(), nullptr);
        const int received = avcodec_receive_frame(codec_.get(), frame);
        avcodec_flush_buffers(codec_.get());
        if (received == 0) return true;
        if (received != AVERROR_EOF && received != AVERROR(EAGAIN))
            throw MediaError::fromCode(QStringLiteral("Decoding"), path_, received);
        // A damaged key frame: the next one.
    }
}

void StreamDecoder::seek(std::int64_t timestamp) {
    const int status = avformat_seek_file(file_.get(), stream_->index, INT64_MIN, timestamp, timestamp, 0);
    // Containers that cannot seek at all are read again from their start.
    if (status < 0) {
        const int rewound = avformat_seek_file(file_.get(), -1, INT64_MIN, 0, 0, AVSEEK_FLAG_BYTE);
        if (rewound < 0) throw MediaError::fromCode(QStringLiteral("Seeking in"), path_, status);
    }
    avcodec_flush_buffers(codec_.get());
    flushing_ = false;
}

std::optional<std::int64_t> StreamDecoder::keyFrameBefore(std::int64_t timestamp) const {
    const int entry = av_index_search_timestamp(stream_, timestamp, AVSEEK_FLAG_BACKWARD);
    if (entry < 0) return std::nullopt;
    return avformat_index_get_entry(stream_, entry)->timestamp;
}

std::vector<std::int64_t> StreamDecoder::keyFramesBetween(std::int64_t from, std::int64_t to) const {
    std::vector<std::int64_t> keyFrames;
    const int count = avformat_index_get_entries_count(stream_);
    for (int entry = std::max(0, av_index_search_timestamp(stream_, from, 0)); entry < count; ++entry) {
        const AVIndexEntry* indexed = avformat_index_get_entry(stream_, entry);
        if (indexed->timestamp >= to) break;
        if (indexed->timestamp >= from && (indexed->flags & AVINDEX_KEYFRAME))
            keyFrames.push_back(indexed->timestamp);
    }
    return keyFrames;
}

void StreamDecoder::setSkippingUnreferenced(bool skipping) {
    // Frame threads take the setting over with each packet they are handed.
    codec_->skip_frame = skipping ? AVDISCARD_NONREF : AVDISCARD_DEFAULT;
}

} // namespace vistrel::media_detail

#include "Render/media/detail/EncoderOutput.h"

#include "Render/media/MediaError.h"

namespace vistrel::media_detail {

void OutputFileCloser::operator()(AVFormatContext* context) const {
    if (context->pb) avio_closep(&context->pb);
    avformat_free_context(context);
}

void checkWriting(int result, const QString& path) {
    if (result < 0) throw MediaError::fromCode(QStringLiteral("Writing"), path, result);
}

void encodeAndWrite(AVCodecContext* encoder, const AVFrame* frame, AVStream* stream, AVFormatContext* file,
                    AVPacket* packet, const QString& path) {
    checkWriting(avcodec_send_frame(encoder, frame), path);
    for (;;) {
        const int received = avcodec_receive_packet(encoder, packet);
        if (received == AVERROR(EAGAIN) || received == AVERROR_EOF) return;
        checkWriting(received, path);
        av_packet_rescale_ts(packet, encoder->time_base, stream->time_base);
        packet->stream_index = stream->index;
        // Takes over the packet's data, and leaves the packet blank for the next round.
        checkWriting(av_interleaved_write_frame(file, packet), path);
    }
}

} // namespace vistrel::media_detail

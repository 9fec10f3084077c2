#pragma once

#include "Render/media/MediaInfo.h"
#include "Render/media/detail/FFmpeg.h"

#include <QString>

#include <vector>

namespace vistrel::media_detail {

// One stream of one file, demuxed and decoded frame by frame. Not thread-safe: one owner
// drives it. Throws MediaError.
class StreamDecoder {
public:
    // `streamIndex` -1 takes the first stream of `kind` (leaving out cover pictures).
    // `threads` 0 lets the codec choose its thread count.
    StreamDecoder(const QString& path, MediaKind kind, int streamIndex, int threads);

    const QString& path() const { return path_; }
    const AVStream& stream() const { return *stream_; }
    const AVCodecContext& codec() const { return *codec_; }

    // The next decoded frame into `frame`; false once the stream is drained.
    bool receive(AVFrame* frame);
    // The next key frame decoded alone, the packets before it passed over unread; false when none
    // is left. The decoder is then drained: seek before receiving again.
    bool receiveKeyFrame(AVFrame* frame);
    // Positions at the key frame at or before `timestamp` (stream time base) and clears the
    // decoder; the next frames may begin before that time.
    void seek(std::int64_t timestamp);
    // The stream time of the key frame a seek to `timestamp` would start from, when the
    // container's index knows it.
    std::optional<std::int64_t> keyFrameBefore(std::int64_t timestamp) const;
    // The stream times of the key frames from `from` up to before `to` that the container's
    // index knows, in order.
    std::vector<std::int64_t> keyFramesBetween(std::int64_t from, std::int64_t to) const;
    // While set, frames that no other frame refers to (B-frames, mostly) are left out: they give
    // no picture at all, and every frame that is given is whole. Takes effect with the next packet.
    void setSkippingUnreferenced(bool skipping);

private:
    QString path_;
    FormatContextPtr file_;
    AVStream* stream_ = nullptr;
    CodecContextPtr codec_;
    PacketPtr packet_ = allocPacket();
    bool flushing_ = false; // the demuxer is exhausted and the decoder was told so
};

} // namespace vistrel::media_detail

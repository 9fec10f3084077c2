#pragma once

#include "Render/media/MediaInfo.h"
#include "Render/media/MediaTime.h"
#include "Render/media/VideoFrame.h"

#include <QString>

#include <memory>
#include <vector>

namespace vistrel {

namespace media_detail {
class StreamDecoder;
}

// The pictures of one video stream by time. Recordings may have a variable frame rate, so a
// time is answered with the frame that covers it: the last frame that starts at or before it
// (the first frame for earlier times, the last frame for later ones). Times that move forward
// are decoded sequentially; the decoder seeks only to go back or to jump ahead past a key
// frame. Not thread-safe: each thread that decodes needs its own decoder; the frames it
// returns may be shared freely.
class VideoDecoder {
public:
    // `streamIndex` -1 takes the first video stream. `threads` is the codec's thread count,
    // 0 letting the codec choose. Throws MediaError.
    explicit VideoDecoder(const QString& path, int streamIndex = -1, int threads = 0);
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    const QString& path() const;
    int streamIndex() const;

    // The frame covering `time` (the stream's own time line); nothing only for a stream
    // without a single decodable frame. Throws MediaError.
    std::shared_ptr<const VideoFrame> frameAt(MediaTime time);
    // The key frame at or before `time`, decoded alone, when the file's index knows it and it
    // starts at `earliest` or later: a picture for about that time at the cost of one frame.
    // Otherwise the frame covering `time`. Throws MediaError.
    std::shared_ptr<const VideoFrame> keyFrameNear(MediaTime time, MediaTime earliest);
    // The times of the key frames inside `range` that the file's index knows, in order: a frame
    // asked for at one of them costs a seek and a picture, however far behind the decoder is.
    std::vector<MediaTime> keyFrames(const MediaTimeRange& range) const;

    // While set, frames no other frame refers to are never decoded, so a decoder that has fallen
    // behind catches up: a time such a frame covers is answered with the frame before it (whole,
    // never a broken picture). Frames already decoded stay as they are.
    void setSkippingUnreferenced(bool skipping);

private:
    std::shared_ptr<const VideoFrame> decodeNext();
    void seekTo(MediaTime time);
    bool shouldSeekAhead(MediaTime time) const;

    std::unique_ptr<media_detail::StreamDecoder> stream_;
    std::shared_ptr<const VideoFrame> current_; // the frame last answered or passed over
    std::shared_ptr<const VideoFrame> next_;    // decoded but starting after the last time asked
    MediaTime coveredFrom_;                     // the earliest time current_ answers for
    bool drained_ = false;
    MediaTime nominalFrameDuration_;
    // How much later than its time in the file's index a key frame shows: the index holds
    // decoding times, which run ahead of the shown ones by the frames a decoder reorders.
    MediaTime reorderDelay_;
};

} // namespace vistrel

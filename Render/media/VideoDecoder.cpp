#include "Render/media/VideoDecoder.h"

#include "Render/media/detail/StreamDecoder.h"
#include "Render/media/detail/StreamTime.h"

namespace vistrel {

using namespace media_detail;

namespace {

// Further ahead than this the decoder seeks instead of decoding through, when the file's index
// cannot say where the key frames are.
constexpr MediaTime kSeekAheadWithoutIndex = MediaTime::fromTicks(3 * MediaTime::kTicksPerSecond);
constexpr MediaTime kFallbackFrameDuration = MediaTime::fromTicks(MediaTime::kTicksPerSecond / 30);

} // namespace

VideoDecoder::VideoDecoder(const QString& path, int streamIndex, int threads)
    : stream_(std::make_unique<StreamDecoder>(path, MediaKind::video, streamIndex, threads)) {
    const AVRational rate = stream_->stream().avg_frame_rate;
    nominalFrameDuration_ =
        rate.num > 0 && rate.den > 0 ? fromStreamTime(1, av_inv_q(rate)) : kFallbackFrameDuration;
    if (nominalFrameDuration_ <= MediaTime()) nominalFrameDuration_ = kFallbackFrameDuration;
    reorderDelay_ =
        MediaTime::fromTicks(nominalFrameDuration_.ticks() * std::max(0, stream_->codec().has_b_frames));
}

VideoDecoder::~VideoDecoder() = default;

const QString& VideoDecoder::path() const {
    return stream_->path();
}

int VideoDecoder::streamIndex() const {
    return stream_->stream().index;
}

std::shared_ptr<const VideoFrame> VideoDecoder::decodeNext() {
    if (drained_) return nullptr;
    FramePtr frame = allocFrame();
    if (!stream_->receive(frame.get())) {
        drained_ = true;
        return nullptr;
    }
    const std::int64_t timestamp = frame->best_effort_timestamp;
    MediaTime time;
    if (timestamp != AV_NOPTS_VALUE)
        time = fromStreamTime(timestamp, stream_->stream().time_base);
    else if (const auto& previous = next_ ? next_ : current_)
        time = previous->time() + nominalFrameDuration_;
    // A screen that did not change decodes to the same pixels: its frame shares the pictures
    // (and so every cache keyed on them) of the one before.
    const auto& previous = next_ ? next_ : current_;
    if (previous && previous->hasPixelsOf(*frame))
        return std::make_shared<VideoFrame>(frame.release(), time, *previous);
    return std::make_shared<VideoFrame>(frame.release(), time);
}

bool VideoDecoder::shouldSeekAhead(MediaTime time) const {
    const MediaTime position = next_ ? next_->time() : current_ ? current_->time() : MediaTime();
    const auto keyFrame =
        stream_->keyFrameBefore(toStreamTime(time - reorderDelay_, stream_->stream().time_base));
    // A seek empties the decoder's frame threads, which then start over one frame each: it pays
    // only when it passes over more frames than that.
    const MediaTime refill =
        MediaTime::fromTicks(nominalFrameDuration_.ticks() * std::max(1, stream_->codec().thread_count));
    if (keyFrame)
        return fromStreamTime(*keyFrame, stream_->stream().time_base) + reorderDelay_ > position + refill;
    return time - position > kSeekAheadWithoutIndex;
}

void VideoDecoder::seekTo(MediaTime time) {
    // The index holds decoding times: the key frame shown by `time` is decoded that much earlier.
    stream_->seek(toStreamTime(time - reorderDelay_, stream_->stream().time_base));
    current_.reset();
    next_.reset();
    drained_ = false;
}

std::shared_ptr<const VideoFrame> VideoDecoder::keyFrameNear(MediaTime time, MediaTime earliest) {
    const AVRational base = stream_->stream().time_base;
    const auto keyFrame = stream_->keyFrameBefore(toStreamTime(time, base));
    if (!keyFrame || fromStreamTime(*keyFrame, base) < earliest) return frameAt(time);
    seekTo(fromStreamTime(*keyFrame, base) + reorderDelay_);
    FramePtr frame = allocFrame();
    if (!stream_->receiveKeyFrame(frame.get())) return frameAt(time);
    const std::int64_t timestamp = frame->best_effort_timestamp;
    const MediaTime at = timestamp != AV_NOPTS_VALUE ? fromStreamTime(timestamp, base) : fromStreamTime(*keyFrame, base);
    // The decoder was drained for the picture; with nothing current the next frameAt seeks.
    return std::make_shared<VideoFrame>(frame.release(), at);
}

std::vector<MediaTime> VideoDecoder::keyFrames(const MediaTimeRange& range) const {
    const AVRational base = stream_->stream().time_base;
    std::vector<MediaTime> times;
    for (const std::int64_t keyFrame :
         stream_->keyFramesBetween(toStreamTime(range.start, base), toStreamTime(range.end(), base)))
        times.push_back(fromStreamTime(keyFrame, base) + reorderDelay_);
    return times;
}

void VideoDecoder::setSkippingUnreferenced(bool skipping) {
    stream_->setSkippingUnreferenced(skipping);
}

std::shared_ptr<const VideoFrame> VideoDecoder::frameAt(MediaTime time) {
    const bool behind = !current_ || time < coveredFrom_;
    if (behind || (!drained_ && shouldSeekAhead(time))) seekTo(time);
    if (!current_) {
        current_ = decodeNext();
        if (!current_) return nullptr;
        // A seek that lands after `time` found no earlier frame: the first frame covers it.
        coveredFrom_ = std::min(time, current_->time());
    }
    for (;;) {
        if (!next_) next_ = decodeNext();
        if (!next_ || next_->time() > time) return current_;
        current_ = std::exchange(next_, nullptr);
        coveredFrom_ = current_->time();
    }
}

} // namespace vistrel

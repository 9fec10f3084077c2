#include "Render/media/VideoFrame.h"

#include "Render/media/detail/FFmpeg.h"
#include "Render/media/detail/PictureConverter.h"

namespace vistrel {

VideoFrame::VideoFrame(AVFrame* frame, MediaTime time) : frame_(frame), time_(time) {}

VideoFrame::~VideoFrame() {
    av_frame_free(&frame_);
}

QSize VideoFrame::size() const {
    return {frame_->width, frame_->height};
}

QImage VideoFrame::image() const {
    std::call_once(converted_, [this] { image_ = media_detail::convertPicture(*frame_); });
    return image_;
}

} // namespace vistrel

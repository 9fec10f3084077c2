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

QImage VideoFrame::image(int reduction) const {
    const std::lock_guard lock(imagesMutex_);
    for (const auto& [made, image] : images_)
        if (made == reduction) return image;
    QImage image = media_detail::convertPicture(*frame_, reduction);
    if (!image.isNull()) images_.emplace_back(reduction, image);
    return image;
}

} // namespace vistrel

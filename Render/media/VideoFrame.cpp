#include "Render/media/VideoFrame.h"

#include "Render/media/detail/FFmpeg.h"
#include "Render/media/detail/PictureConverter.h"

extern "C" {
#include <libavutil/imgutils.h>
#include <libavutil/pixdesc.h>
}

#include <cstring>

namespace vistrel {

VideoFrame::VideoFrame(AVFrame* frame, MediaTime time)
    : frame_(frame), time_(time), images_(std::make_shared<Images>()) {}

VideoFrame::VideoFrame(AVFrame* frame, MediaTime time, const VideoFrame& same)
    : frame_(frame), time_(time), images_(same.images_) {}

VideoFrame::~VideoFrame() {
    av_frame_free(&frame_);
}

QSize VideoFrame::size() const {
    return {frame_->width, frame_->height};
}

QImage VideoFrame::image(int reduction) const {
    const std::lock_guard lock(images_->mutex);
    for (const auto& [made, image] : images_->made)
        if (made == reduction) return image;
    QImage image = media_detail::convertPicture(*frame_, reduction);
    if (!image.isNull()) images_->made.emplace_back(reduction, image);
    return image;
}

std::optional<PlanarSource> VideoFrame::encoderPlanes() const {
    if (!media_detail::isEncoderLayout(*frame_)) return std::nullopt;
    return media_detail::planesOfFrame<PlanarSource>(*frame_);
}

bool VideoFrame::hasPixelsOf(const AVFrame& other) const {
    const AVFrame& own = *frame_;
    if (own.format != other.format || own.width != other.width || own.height != other.height ||
        own.colorspace != other.colorspace || own.color_range != other.color_range)
        return false;
    const auto* description = av_pix_fmt_desc_get(AVPixelFormat(own.format));
    if (!description || (description->flags & (AV_PIX_FMT_FLAG_HWACCEL | AV_PIX_FMT_FLAG_PAL))) return false;
    for (int plane = 0; plane < av_pix_fmt_count_planes(AVPixelFormat(own.format)); ++plane) {
        const int bytes = av_image_get_linesize(AVPixelFormat(own.format), own.width, plane);
        const bool chroma = plane == 1 || plane == 2;
        const int rows = chroma ? AV_CEIL_RSHIFT(own.height, description->log2_chroma_h) : own.height;
        if (bytes <= 0) return false;
        for (int y = 0; y < rows; ++y)
            if (std::memcmp(own.data[plane] + qsizetype(y) * own.linesize[plane],
                            other.data[plane] + qsizetype(y) * other.linesize[plane], size_t(bytes)) != 0)
                return false;
    }
    return true;
}

} // namespace vistrel

#include "Render/media/detail/YuvConversion.h"

#include "Render/media/detail/EncoderOutput.h"
#include "Render/media/detail/RgbToYuv.h"

#include <algorithm>

namespace vistrel::media_detail {

int yuvScalerFlags(MediaWriter::VideoSettings::Conversion conversion) {
    return conversion == MediaWriter::VideoSettings::Conversion::fast ? SWS_BICUBIC
                                                                      : SWS_BICUBIC | SWS_ACCURATE_RND;
}

namespace {

// Rows start on the widest vector loads' boundary, as av_frame_get_buffer's do.
constexpr int kRowAlignment = 64;

FramePtr yuvFrameWithoutBuffers(QSize size) {
    FramePtr frame = allocFrame();
    frame->format = AV_PIX_FMT_YUV420P;
    frame->width = size.width();
    frame->height = size.height();
    frame->color_primaries = AVCOL_PRI_BT709;
    frame->color_trc = AVCOL_TRC_BT709;
    frame->colorspace = AVCOL_SPC_BT709;
    frame->color_range = AVCOL_RANGE_MPEG;
    return frame;
}

} // namespace

FramePtr allocYuvFrame(QSize size, const QString& path) {
    FramePtr frame = yuvFrameWithoutBuffers(size);
    checkWriting(av_frame_get_buffer(frame.get(), 0), path);
    return frame;
}

YuvFramePool::YuvFramePool(QSize size)
    : size_(size),
      // With room after the planes, as av_frame_get_buffer leaves, for readers whose vector
      // loads run past a row's end.
      pool_(av_buffer_pool_init(
          std::size_t(std::max(0, av_image_get_buffer_size(AV_PIX_FMT_YUV420P, size.width(), size.height(),
                                                           kRowAlignment))) +
              AV_INPUT_BUFFER_PADDING_SIZE,
          nullptr)) {
    if (!pool_) throw std::bad_alloc();
}

YuvFramePool::~YuvFramePool() {
    // Frames still out keep their buffers; the pool goes with the last of them.
    av_buffer_pool_uninit(&pool_);
}

FramePtr YuvFramePool::take(const QString& path) {
    FramePtr frame = yuvFrameWithoutBuffers(size_);
    frame->buf[0] = av_buffer_pool_get(pool_);
    if (!frame->buf[0]) throw std::bad_alloc();
    checkWriting(av_image_fill_arrays(frame->data, frame->linesize, frame->buf[0]->data, AV_PIX_FMT_YUV420P,
                                      size_.width(), size_.height(), kRowAlignment),
                 path);
    return frame;
}

void YuvConversion::convert(const QImage& source, AVFrame& frame, const QString& path) {
    // QImage's 32-bit formats are native-endian 0xAARRGGBB words, FFmpeg's RGB32.
    const QImage image =
        (source.format() == QImage::Format_RGB32 || source.format() == QImage::Format_ARGB32 ||
         source.format() == QImage::Format_ARGB32_Premultiplied)
            ? source
            : source.convertToFormat(QImage::Format_RGB32);
    const QSize target(frame.width, frame.height);
    if (image.size() == target && frame.format == AV_PIX_FMT_YUV420P) {
        rgb32ToYuv420(image.constBits(), image.bytesPerLine(), image.width(), image.height(), frame.data,
                      frame.linesize);
        return;
    }
    if (!scaler_ || image.size() != sourceSize_ || target != targetSize_) {
        scaler_.reset(sws_getContext(image.width(), image.height(), AV_PIX_FMT_RGB32, target.width(),
                                     target.height(), AV_PIX_FMT_YUV420P, flags_, nullptr, nullptr, nullptr));
        if (!scaler_) throw std::bad_alloc();
        sourceSize_ = image.size();
        targetSize_ = target;
        // Full-range RGB in, BT.709 limited-range YUV out.
        checkWriting(sws_setColorspaceDetails(scaler_.get(), sws_getCoefficients(SWS_CS_ITU709), 1,
                                              sws_getCoefficients(SWS_CS_ITU709), 0, 0, 1 << 16, 1 << 16),
                     path);
    }
    const uint8_t* planes[] = {image.constBits()};
    const int strides[] = {int(image.bytesPerLine())};
    sws_scale(scaler_.get(), planes, strides, 0, image.height(), frame.data, frame.linesize);
}

} // namespace vistrel::media_detail

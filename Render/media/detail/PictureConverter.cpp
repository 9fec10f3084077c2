#include "Render/media/detail/PictureConverter.h"

#include "Render/media/detail/YuvToRgb.h"

#include <algorithm>
#include <tuple>

namespace vistrel::media_detail {

namespace {

struct SourceFormat {
    AVPixelFormat format;
    bool fullRange;
};

// The deprecated "J" formats are their plain counterparts in full range.
SourceFormat normalisedFormat(const AVFrame& frame) {
    const auto format = AVPixelFormat(frame.format);
    bool fullRange = frame.color_range == AVCOL_RANGE_JPEG;
    switch (format) {
    case AV_PIX_FMT_YUVJ420P:
        return {AV_PIX_FMT_YUV420P, true};
    case AV_PIX_FMT_YUVJ422P:
        return {AV_PIX_FMT_YUV422P, true};
    case AV_PIX_FMT_YUVJ444P:
        return {AV_PIX_FMT_YUV444P, true};
    case AV_PIX_FMT_YUVJ440P:
        return {AV_PIX_FMT_YUV440P, true};
    case AV_PIX_FMT_YUVJ411P:
        return {AV_PIX_FMT_YUV411P, true};
    default:
        return {format, fullRange};
    }
}

int matrixOf(const AVFrame& frame) {
    switch (frame.colorspace) {
    case AVCOL_SPC_BT709:
    case AVCOL_SPC_FCC:
    case AVCOL_SPC_BT470BG:
    case AVCOL_SPC_SMPTE170M:
    case AVCOL_SPC_SMPTE240M:
        return frame.colorspace;
    case AVCOL_SPC_BT2020_NCL:
    case AVCOL_SPC_BT2020_CL:
        return SWS_CS_BT2020;
    default:
        return frame.height >= 720 || frame.width >= 1280 ? SWS_CS_ITU709 : SWS_CS_ITU601;
    }
}

// One scaler a thread, rebuilt only when the picture's format, size or colour description changes.
struct ThreadScaler {
    ScaleContextPtr context;
    std::tuple<int, int, int, int, bool, int> key{-1, 0, 0, 0, false, 0};
};

} // namespace

bool isEncoderLayout(const AVFrame& frame) {
    const SourceFormat source = normalisedFormat(frame);
    return source.format == AV_PIX_FMT_YUV420P && !source.fullRange && matrixOf(frame) == SWS_CS_ITU709 &&
           frame.width > 0 && frame.height > 0;
}

QImage convertPicture(const AVFrame& frame, int reduction) {
    thread_local ThreadScaler scaler;
    const SourceFormat source = normalisedFormat(frame);
    const auto* description = av_pix_fmt_desc_get(source.format);
    if (!description || frame.width < 1 || frame.height < 1) return {};
    const bool hasAlpha = description->flags & AV_PIX_FMT_FLAG_ALPHA;

    // A picture without alpha is opaque RGB32, so those who draw it know that without looking at
    // its pixels: the frame's background beneath it is left out, and its rows are copied.
    reduction = std::clamp(reduction, 1, kLargestYuvReduction);
    const int width = (frame.width + reduction - 1) / reduction;
    const int height = (frame.height + reduction - 1) / reduction;
    QImage image(width, height, hasAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull()) return {};
    if (reduction > 1) image.setDevicePixelRatio(1.0 / reduction);

    const int matrix = matrixOf(frame);
    if (source.format == AV_PIX_FMT_YUV420P)
        if (const std::optional<YuvMatrix> yuv = yuvMatrix(matrix, source.fullRange)) {
            if (reduction > 1)
                yuv420ToRgb32Reduced(frame.data, frame.linesize, frame.width, frame.height, reduction, *yuv,
                                     image.bits(), image.bytesPerLine());
            else
                yuv420ToRgb32(frame.data, frame.linesize, frame.width, frame.height, *yuv, image.bits(),
                              image.bytesPerLine());
            return image;
        }
    const auto key =
        std::make_tuple(int(source.format), frame.width, frame.height, matrix, source.fullRange, reduction);
    if (key != scaler.key || !scaler.context) {
        const int flags = (reduction > 1 ? SWS_AREA : SWS_BILINEAR) | SWS_ACCURATE_RND;
        scaler.context.reset(sws_getContext(frame.width, frame.height, source.format, width, height,
                                            AV_PIX_FMT_RGB32, flags, nullptr, nullptr, nullptr));
        if (!scaler.context) return {};
        const int* coefficients = sws_getCoefficients(matrix);
        sws_setColorspaceDetails(scaler.context.get(), coefficients, source.fullRange ? 1 : 0,
                                 sws_getCoefficients(SWS_CS_DEFAULT), 1, 0, 1 << 16, 1 << 16);
        scaler.key = key;
    }
    // AV_PIX_FMT_RGB32 is ARGB in a native-endian 32-bit word, the layout of QImage::Format_ARGB32.
    uint8_t* const target[4] = {image.bits(), nullptr, nullptr, nullptr};
    const int targetStride[4] = {int(image.bytesPerLine()), 0, 0, 0};
    sws_scale(scaler.context.get(), frame.data, frame.linesize, 0, frame.height, target, targetStride);
    if (hasAlpha) image.convertTo(QImage::Format_ARGB32_Premultiplied);
    return image;
}

} // namespace vistrel::media_detail

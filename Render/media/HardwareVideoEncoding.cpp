#include "Render/media/HardwareVideoEncoding.h"
#include "Render/media/VideoLibraries.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/hwcontext.h>
}

namespace vistrel::HardwareVideoEncoding {

namespace {

// Opens the codec's VA-API encoder on `device` for a small picture; the device's drivers decide
// whether it really encodes.
bool opens(const char* encoderName, AVBufferRef* device) {
    const AVCodec* codec = avcodec_find_encoder_by_name(encoderName);
    if (!codec) return false;
    AVBufferRef* frames = av_hwframe_ctx_alloc(device);
    if (!frames) return false;
    auto* framesContext = reinterpret_cast<AVHWFramesContext*>(frames->data);
    framesContext->format = AV_PIX_FMT_VAAPI;
    framesContext->sw_format = AV_PIX_FMT_NV12;
    framesContext->width = 256;
    framesContext->height = 256;
    framesContext->initial_pool_size = 4;
    bool opened = false;
    if (av_hwframe_ctx_init(frames) >= 0) {
        if (AVCodecContext* context = avcodec_alloc_context3(codec)) {
            context->width = 256;
            context->height = 256;
            context->time_base = AVRational{1, 30};
            context->pix_fmt = AV_PIX_FMT_VAAPI;
            context->hw_frames_ctx = av_buffer_ref(frames);
            opened = context->hw_frames_ctx && avcodec_open2(context, codec, nullptr) >= 0;
            avcodec_free_context(&context);
        }
    }
    av_buffer_unref(&frames);
    return opened;
}

struct Probe {
    bool h264 = false;
    bool hevc = false;

    Probe() {
        AVBufferRef* device = nullptr;
        if (av_hwdevice_ctx_create(&device, AV_HWDEVICE_TYPE_VAAPI, nullptr, nullptr, 0) < 0) return;
        h264 = opens("h264_vaapi", device);
        hevc = opens("hevc_vaapi", device);
        av_buffer_unref(&device);
    }
};

} // namespace

bool canEncode(MediaWriter::VideoCodec codec) {
    if (!videoLibrariesUsable()) return false;
    static const Probe probe;
    return codec == MediaWriter::VideoCodec::hevc ? probe.hevc : probe.h264;
}

} // namespace vistrel::HardwareVideoEncoding

#include "Render/media/detail/HardwareUpload.h"

#include "Render/media/detail/EncoderOutput.h"

extern "C" {
#include <libavutil/hwcontext.h>
}

namespace vistrel::media_detail {

namespace {

// Surfaces the encoder may hold at once (its reference and look-ahead frames) plus one being filled.
constexpr int kSurfaces = 16;

// Interleaves the planar frame's chroma into NV12's one plane; luma is copied as it is.
void toNv12(const AVFrame& planar, AVFrame& nv12) {
    av_image_copy_plane(nv12.data[0], nv12.linesize[0], planar.data[0], planar.linesize[0], planar.width,
                        planar.height);
    const int chromaWidth = (planar.width + 1) / 2;
    const int chromaHeight = (planar.height + 1) / 2;
    for (int row = 0; row < chromaHeight; ++row) {
        const uint8_t* u = planar.data[1] + row * planar.linesize[1];
        const uint8_t* v = planar.data[2] + row * planar.linesize[2];
        uint8_t* uv = nv12.data[1] + row * nv12.linesize[1];
        for (int x = 0; x < chromaWidth; ++x) {
            uv[2 * x] = u[x];
            uv[2 * x + 1] = v[x];
        }
    }
}

} // namespace

std::unique_ptr<HardwareUpload> HardwareUpload::open(QSize size) {
    std::unique_ptr<HardwareUpload> upload(new HardwareUpload);
    if (av_hwdevice_ctx_create(&upload->device_, AV_HWDEVICE_TYPE_VAAPI, nullptr, nullptr, 0) < 0) return nullptr;
    upload->frames_ = av_hwframe_ctx_alloc(upload->device_);
    if (!upload->frames_) return nullptr;
    auto* frames = reinterpret_cast<AVHWFramesContext*>(upload->frames_->data);
    frames->format = AV_PIX_FMT_VAAPI;
    frames->sw_format = AV_PIX_FMT_NV12;
    frames->width = size.width();
    frames->height = size.height();
    frames->initial_pool_size = kSurfaces;
    if (av_hwframe_ctx_init(upload->frames_) < 0) return nullptr;

    upload->staging_ = allocFrame();
    upload->staging_->format = AV_PIX_FMT_NV12;
    upload->staging_->width = size.width();
    upload->staging_->height = size.height();
    if (av_frame_get_buffer(upload->staging_.get(), 0) < 0) return nullptr;
    return upload;
}

HardwareUpload::~HardwareUpload() {
    av_buffer_unref(&frames_);
    av_buffer_unref(&device_);
}

AVBufferRef* HardwareUpload::framesContext() const { return av_buffer_ref(frames_); }

FramePtr HardwareUpload::upload(const AVFrame& planar, const QString& path) {
    checkWriting(av_frame_make_writable(staging_.get()), path);
    toNv12(planar, *staging_);
    FramePtr surface = allocFrame();
    checkWriting(av_hwframe_get_buffer(frames_, surface.get(), 0), path);
    checkWriting(av_hwframe_transfer_data(surface.get(), staging_.get(), 0), path);
    checkWriting(av_frame_copy_props(surface.get(), &planar), path);
    return surface;
}

} // namespace vistrel::media_detail

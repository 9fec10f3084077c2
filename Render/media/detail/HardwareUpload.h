#pragma once

#include "Render/media/detail/FFmpeg.h"

#include <QSize>
#include <QString>

#include <memory>

namespace vistrel::media_detail {

// Moves 4:2:0 pictures onto a VA-API device for its encoder: a pool of surfaces of one size in
// NV12, filled from planar frames through a staging frame of our own. One thread at a time.
class HardwareUpload {
public:
    // None when the device or its surfaces cannot be had; the caller encodes in software then.
    static std::unique_ptr<HardwareUpload> open(QSize size);
    ~HardwareUpload();
    HardwareUpload(const HardwareUpload&) = delete;
    HardwareUpload& operator=(const HardwareUpload&) = delete;

    // A new reference for the encoder's context.
    AVBufferRef* framesContext() const;
    // A surface holding `planar` (YUV420P of the pool's size), its colour tags kept. Throws
    // MediaError naming `path`.
    FramePtr upload(const AVFrame& planar, const QString& path);

private:
    HardwareUpload() = default;

    AVBufferRef* device_ = nullptr;
    AVBufferRef* frames_ = nullptr;
    FramePtr staging_;
};

} // namespace vistrel::media_detail

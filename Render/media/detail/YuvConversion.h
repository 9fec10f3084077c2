#pragma once

#include "Render/media/MediaWriter.h"
#include "Render/media/detail/FFmpeg.h"

#include <QImage>
#include <QSize>

namespace vistrel::media_detail {

// The scaler's flags for a writer's conversion setting.
int yuvScalerFlags(MediaWriter::VideoSettings::Conversion conversion);

// A 4:2:0 frame of `size` with buffers of its own, tagged BT.709 in limited range. Throws
// MediaError naming `path`.
FramePtr allocYuvFrame(QSize size, const QString& path);

// Buffers for 4:2:0 frames of one size, shared by every thread that takes one: a buffer freed by
// the encoder's thread is the next drawing thread's, where buffers of their own would stay in the
// malloc arena of each thread that made one. Thread-safe; frames may outlive the pool.
class YuvFramePool {
public:
    explicit YuvFramePool(QSize size);
    ~YuvFramePool();
    YuvFramePool(const YuvFramePool&) = delete;
    YuvFramePool& operator=(const YuvFramePool&) = delete;

    // A frame like allocYuvFrame's, on a buffer of the pool. Throws MediaError naming `path`.
    FramePtr take(const QString& path);

private:
    QSize size_;
    AVBufferPool* pool_;
};

// Converts pictures into a 4:2:0 frame with the BT.709 matrix in limited range: pictures of the
// frame's size directly, others scaled to it by a scaler kept between pictures of one size. One
// thread at a time.
class YuvConversion {
public:
    explicit YuvConversion(int scalerFlags) : flags_(scalerFlags) {}

    // Writes `source` (any format; alpha is ignored) into `frame`, whose format, size and
    // buffers are set. Throws MediaError naming `path`.
    void convert(const QImage& source, AVFrame& frame, const QString& path);

private:
    int flags_;
    ScaleContextPtr scaler_;
    QSize sourceSize_;
    QSize targetSize_;
};

} // namespace vistrel::media_detail

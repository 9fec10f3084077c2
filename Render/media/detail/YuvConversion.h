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

#pragma once

#include "Render/media/detail/FFmpeg.h"

#include <QImage>

namespace vistrel::media_detail {

// Converts a decoded picture to a premultiplied ARGB32 image: 8-bit 4:2:0 directly, the rest with
// libswscale. YUV is read with the matrix and range the stream declares; an undeclared matrix is
// taken as BT.709 for HD pictures and BT.601 for smaller ones, as encoders assume. Thread-safe:
// every thread keeps its own scaler. A null image when memory runs out.
QImage convertPicture(const AVFrame& frame);

} // namespace vistrel::media_detail

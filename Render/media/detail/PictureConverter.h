#pragma once

#include "Render/media/detail/FFmpeg.h"

#include <QImage>

namespace vistrel::media_detail {

// Converts a decoded picture to a premultiplied ARGB32 image: 8-bit 4:2:0 directly, the rest with
// libswscale. YUV is read with the matrix and range the stream declares; an undeclared matrix is
// taken as BT.709 for HD pictures and BT.601 for smaller ones, as encoders assume. A `reduction`
// (a power of two) above 1 makes the image that many times smaller in the same pass, averaging
// areas, and marks it with the device pixel ratio 1 / reduction, so that its device-independent
// size is still the picture's. Thread-safe: every thread keeps its own scaler. A null image when
// memory runs out.
QImage convertPicture(const AVFrame& frame, int reduction = 1);

// Whether the picture is 8-bit 4:2:0 read with the BT.709 matrix in limited range, as the
// encoder's pictures are.
bool isEncoderLayout(const AVFrame& frame);

// The three planes of an 8-bit 4:2:0 picture, as the planar drawing reads them (PlanarSource) or
// draws into them (PlanarPicture).
template <class Planes>
Planes planesOfFrame(const AVFrame& frame) {
    Planes planes;
    for (int plane = 0; plane < 3; ++plane) {
        planes.data[plane] = frame.data[plane];
        planes.stride[plane] = frame.linesize[plane];
    }
    planes.width = frame.width;
    planes.height = frame.height;
    return planes;
}

} // namespace vistrel::media_detail

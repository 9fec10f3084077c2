#pragma once

#include <QtGlobal>

#include <cstdint>

namespace vistrel::media_detail {

// Converts 32-bit pixels (QImage's RGB32 and ARGB32 words, 0xAARRGGBB; alpha is ignored) into
// 8-bit 4:2:0 planes with the BT.709 matrix in limited range, each chroma sample made from the
// mean of its two by two pixels. `width` and `height` are even; `planes` and `strides` are Y,
// Cb, Cr. Exact to within one level, and several times faster than the general scaler.
void rgb32ToYuv420(const uchar* pixels, qsizetype stride, int width, int height, uint8_t* const planes[3],
                   const int strides[3]);

} // namespace vistrel::media_detail

#pragma once

// Byte loops for compositing premultiplied ARGB32 pixels, written for the compiler to vectorise.

#include <cstdint>

namespace vistrel::imageops::detail {

// dst = src + dst * inverseAlpha / 255 byte by byte, the division rounded to nearest as
// multiplyPixel does: source-over of premultiplied pixels when `inverseAlpha` holds 255 minus
// each source pixel's alpha for all four of its bytes. The buffers never overlap.
void sourceOverBytes(uint8_t* dst, const uint8_t* src, const uint8_t* inverseAlpha, int count);

} // namespace vistrel::imageops::detail

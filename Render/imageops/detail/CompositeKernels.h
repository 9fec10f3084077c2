#pragma once

// Compositing premultiplied ARGB32 pixels a row at a time.

#include <cstdint>

namespace vistrel::imageops::detail {

// dst = tint[alpha] over dst for each pixel, the tints premultiplied: each byte becomes
// t + d * (255 - t's alpha) / 255, the division rounded to nearest as multiplyPixel does.
void sourceOverTinted(uint32_t* dst, const uint8_t* alpha, const uint32_t* tint, int count);

} // namespace vistrel::imageops::detail

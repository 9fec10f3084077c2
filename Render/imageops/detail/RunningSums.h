#pragma once

#include <cstdint>

namespace vistrel::imageops::detail {

// sums[4x + c] = channel c of pixels x - radius ... x + radius summed, for x < width: a box
// running along a row. `pixels` must be readable from radius + 1 before the row to radius + 1
// past its end.
void runningSums(const uint32_t* pixels, int radius, int width, uint32_t* sums);

} // namespace vistrel::imageops::detail

#pragma once

// The rows of rgb32ToYuv420: 32-bit pixels (0xAARRGGBB, alpha ignored) into BT.709 limited-range
// luma and the chroma of their two by two blocks.

#include <cstdint>

namespace vistrel::media_detail {

// The luma of two rows and the chroma of the blocks they make (width / 2 samples each).
void rowPairToYuv420(const uint32_t* top, const uint32_t* bottom, uint8_t* lumaTop, uint8_t* lumaBottom,
                     uint8_t* cb, uint8_t* cr, int width);

// The luma of a row without a partner, the last of an odd height.
void rowToLuma(const uint32_t* row, uint8_t* luma, int width);

} // namespace vistrel::media_detail

#pragma once

// Turning a block of 32-bit pixels on its diagonal: rows become columns.

#include <cstddef>
#include <cstdint>

namespace vistrel::imageops::detail {

// out[r * outStride + c] = in[c * inStride + r] for r < rows, c < columns (strides in pixels).
// `in` and `out` must not overlap.
void transposePixels(const uint32_t* in, ptrdiff_t inStride, uint32_t* out, ptrdiff_t outStride, int rows,
                     int columns);

} // namespace vistrel::imageops::detail

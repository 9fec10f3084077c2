#pragma once

// Turning a block of 32-bit pixels on its diagonal: rows become columns.

#include <cstddef>
#include <cstdint>

namespace vistrel::imageops::detail {

// Which rows a transpose asks for ahead of use. An image's rows lie a page or more apart, where the
// processor's own prefetching stops; rows already in the cache gain nothing from it and lose the
// load slots.
enum class PrefetchRows { none, in, out };

// out[r * outStride + c] = in[c * inStride + r] for r < rows, c < columns (strides in pixels).
// `in` and `out` must not overlap.
void transposePixels(const uint32_t* in, ptrdiff_t inStride, uint32_t* out, ptrdiff_t outStride, int rows,
                     int columns, PrefetchRows prefetch = PrefetchRows::none);

} // namespace vistrel::imageops::detail

#include "Render/imageops/detail/CompositeKernels.h"

#include "Render/imageops/detail/VectorClones.h"

namespace vistrel::imageops::detail {

VISTREL_VECTOR_CLONES void sourceOverBytes(uint8_t* __restrict dst, const uint8_t* __restrict src,
                                           const uint8_t* __restrict inverseAlpha, int count) {
    // A product of two bytes plus its rounding stays below 2^16: 16-bit lanes suffice.
    for (int k = 0; k < count; ++k) {
        const auto product = uint16_t(dst[k] * inverseAlpha[k]);
        dst[k] = uint8_t(src[k] + (uint16_t(product + (product >> 8) + 0x80) >> 8));
    }
}

} // namespace vistrel::imageops::detail

#include "Render/imageops/detail/CompositeKernels.h"

#include "Render/imageops/detail/Avx2Kernels.h"
#include "Render/imageops/detail/PixelMath.h"

namespace vistrel::imageops::detail {
namespace {

void sourceOverTintedPortable(uint32_t* dst, const uint8_t* alpha, const uint32_t* tint, int begin,
                              int count) {
    for (int i = begin; i < count; ++i)
        dst[i] = sourceOver(dst[i], tint[alpha[i]]);
}

#ifdef VISTREL_AVX2_KERNELS
// d * inverse / 255 in 16-bit lanes, rounded as multiplyPixel rounds: a product of two bytes
// plus its rounding stays below 2^16.
VISTREL_AVX2 inline __m256i scaledLanes(__m256i lanes, __m256i inverse) {
    const __m256i product = _mm256_mullo_epi16(lanes, inverse);
    const __m256i rounded =
        _mm256_add_epi16(_mm256_add_epi16(product, _mm256_srli_epi16(product, 8)), _mm256_set1_epi16(0x80));
    return _mm256_srli_epi16(rounded, 8);
}

// Eight pixels at a time: the tints gathered by alpha, everything else in registers.
VISTREL_AVX2 void sourceOverTintedAvx2(uint32_t* dst, const uint8_t* alpha, const uint32_t* tint, int count) {
    const auto* table = reinterpret_cast<const int*>(tint);
    const __m256i zero = _mm256_setzero_si256();
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256i index =
            _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(alpha + i)));
        const __m256i source = _mm256_i32gather_epi32(table, index, 4);
        const __m256i pixels = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i));
        // Each pixel's 255 - alpha in both 16-bit halves of its lane, then spread to its channels.
        const __m256i inverse = _mm256_sub_epi32(_mm256_set1_epi32(255), _mm256_srli_epi32(source, 24));
        const __m256i both = _mm256_or_si256(inverse, _mm256_slli_epi32(inverse, 16));
        const __m256i low =
            scaledLanes(_mm256_unpacklo_epi8(pixels, zero), _mm256_unpacklo_epi32(both, both));
        const __m256i high =
            scaledLanes(_mm256_unpackhi_epi8(pixels, zero), _mm256_unpackhi_epi32(both, both));
        const __m256i over = _mm256_packus_epi16(low, high);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), _mm256_add_epi8(source, over));
    }
    sourceOverTintedPortable(dst, alpha, tint, i, count);
}
#endif

} // namespace

void sourceOverTinted(uint32_t* dst, const uint8_t* alpha, const uint32_t* tint, int count) {
#ifdef VISTREL_AVX2_KERNELS
    if (processorHasAvx2()) {
        sourceOverTintedAvx2(dst, alpha, tint, count);
        return;
    }
#endif
    sourceOverTintedPortable(dst, alpha, tint, 0, count);
}

} // namespace vistrel::imageops::detail

#include "Render/imageops/detail/GatherKernels.h"

#include "Render/imageops/detail/Avx2Kernels.h"
#include "Render/imageops/detail/PixelMath.h"

namespace vistrel::imageops::detail {
namespace {

void gatherMixedPortable(const uint32_t* source, const int* first, const int* second, const uint32_t* weights,
                         uint32_t* out, int begin, int count) {
    for (int i = begin; i < count; ++i) {
        const uint32_t a = source[first[i]], b = source[second[i]], w = weights[i];
        out[i] = mixPixels256(a, 256 - w, b, w);
    }
}

#ifdef VISTREL_AVX2_KERNELS
// ((256 - w) * near + w * far + 128) / 256 in 16-bit lanes: a byte times a weight of at most
// 256, plus the other, stays below 2^16.
VISTREL_AVX2 inline __m256i mixLanes(__m256i near, __m256i far, __m256i farWeight) {
    const __m256i sum =
        _mm256_add_epi16(_mm256_mullo_epi16(near, _mm256_sub_epi16(_mm256_set1_epi16(256), farWeight)),
                         _mm256_mullo_epi16(far, farWeight));
    return _mm256_srli_epi16(_mm256_add_epi16(sum, _mm256_set1_epi16(128)), 8);
}

// Eight pixels at a time: two hardware gathers, then the mix.
VISTREL_AVX2 void gatherMixedAvx2(const uint32_t* source, const int* first, const int* second,
                                  const uint32_t* weights, uint32_t* out, int count) {
    const auto* base = reinterpret_cast<const int*>(source);
    const __m256i zero = _mm256_setzero_si256();
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256i a =
            _mm256_i32gather_epi32(base, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(first + i)), 4);
        const __m256i b =
            _mm256_i32gather_epi32(base, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(second + i)), 4);
        // Each pixel's weight in both 16-bit halves of its lane, then spread to its four channels.
        const __m256i weight = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(weights + i));
        const __m256i w = _mm256_or_si256(weight, _mm256_slli_epi32(weight, 16));
        const __m256i farLow = _mm256_unpacklo_epi32(w, w);
        const __m256i farHigh = _mm256_unpackhi_epi32(w, w);
        const __m256i low = mixLanes(_mm256_unpacklo_epi8(a, zero), _mm256_unpacklo_epi8(b, zero), farLow);
        const __m256i high = mixLanes(_mm256_unpackhi_epi8(a, zero), _mm256_unpackhi_epi8(b, zero), farHigh);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), _mm256_packus_epi16(low, high));
    }
    gatherMixedPortable(source, first, second, weights, out, i, count);
}
#endif

} // namespace

void gatherMixed(const uint32_t* source, const int* first, const int* second, const uint32_t* weights,
                 uint32_t* out, int count) {
#ifdef VISTREL_AVX2_KERNELS
    if (processorHasAvx2()) {
        gatherMixedAvx2(source, first, second, weights, out, count);
        return;
    }
#endif
    gatherMixedPortable(source, first, second, weights, out, 0, count);
}

} // namespace vistrel::imageops::detail

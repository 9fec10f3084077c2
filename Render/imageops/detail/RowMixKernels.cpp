#include "Render/imageops/detail/RowMixKernels.h"

#include "Render/imageops/detail/Avx2Kernels.h"

#include <cstring>

namespace vistrel::imageops::detail {
namespace {

void mixBytesPortable(const uint8_t* __restrict a, uint32_t wa, const uint8_t* __restrict b, uint32_t wb,
                      uint8_t* __restrict out, size_t begin, size_t count) {
    // With wa + wb <= 256 every sum stays below 2^16.
    const auto weightA = uint16_t(wa), weightB = uint16_t(wb);
    for (size_t i = begin; i < count; ++i)
        out[i] = uint8_t(uint16_t(weightA * a[i] + weightB * b[i] + 128) >> 8);
}

void mixNeighboursPortable(const uint8_t* in, const uint8_t* far, const uint8_t* meanWith, uint8_t* out,
                           int begin, int pixels) {
    for (int p = begin; p < pixels; ++p) {
        const uint32_t farWeight = far[p], nearWeight = 256 - farWeight;
        for (int c = p * 4; c < p * 4 + 4; ++c) {
            const uint32_t mixed = (nearWeight * in[c] + farWeight * in[c + 4] + 128) >> 8;
            out[c] = uint8_t(meanWith ? (meanWith[c] + mixed + 1) >> 1 : mixed);
        }
    }
}

#ifdef VISTREL_AVX2_KERNELS
// Both mixes multiply byte pairs with maddubs: the pixels as signed bytes (x - 128), the
// weights as unsigned ones, so that a pair's sum fits a 16-bit lane. Adding back 128 times the
// weights' total (plus the rounding) in wrapping 16-bit lanes gives the exact unsigned sum,
// which stays below 2^16 as in the plain loops.

VISTREL_AVX2 inline __m256i loadBytes(const uint8_t* at) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
}

// wa and wb below 256 each: a weight of 256 would not fit a byte.
VISTREL_AVX2 void mixBytesAvx2(const uint8_t* a, uint32_t wa, const uint8_t* b, uint32_t wb, uint8_t* out,
                               size_t count) {
    const __m256i weights = _mm256_set1_epi16(int16_t(wa | wb << 8));
    const __m256i flip = _mm256_set1_epi8(char(0x80));
    const __m256i bias = _mm256_set1_epi16(int16_t(128 * (wa + wb) + 128));
    size_t i = 0;
    for (; i + 32 <= count; i += 32) {
        const __m256i x = _mm256_xor_si256(loadBytes(a + i), flip);
        const __m256i y = _mm256_xor_si256(loadBytes(b + i), flip);
        const __m256i low = _mm256_add_epi16(_mm256_maddubs_epi16(weights, _mm256_unpacklo_epi8(x, y)), bias);
        const __m256i high =
            _mm256_add_epi16(_mm256_maddubs_epi16(weights, _mm256_unpackhi_epi8(x, y)), bias);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i),
                            _mm256_packus_epi16(_mm256_srli_epi16(low, 8), _mm256_srli_epi16(high, 8)));
    }
    mixBytesPortable(a, wa, b, wb, out, i, count);
}

// A near weight of 256 - far can be 256, so the pairs are weighted far and 255 - far and the
// near pixel is added once more on its own.
VISTREL_AVX2 void mixNeighboursAvx2(const uint8_t* in, const uint8_t* far, const uint8_t* meanWith,
                                    uint8_t* out, int pixels) {
    const __m256i flip = _mm256_set1_epi8(char(0x80));
    const __m256i zero = _mm256_setzero_si256();
    const __m256i bias = _mm256_set1_epi16(int16_t(0x8000)); // 128 * 255 + 128
    // The (far, 255 - far) pair of each pixel, once for each of its four bytes, in the order the
    // interleaved low and high halves hold the pixels: 0 1 | 4 5 and 2 3 | 6 7.
    const __m256i spreadLow = _mm256_setr_epi8(0, 1, 0, 1, 0, 1, 0, 1, 2, 3, 2, 3, 2, 3, 2, 3, //
                                               8, 9, 8, 9, 8, 9, 8, 9, 10, 11, 10, 11, 10, 11, 10, 11);
    const __m256i spreadHigh =
        _mm256_setr_epi8(4, 5, 4, 5, 4, 5, 4, 5, 6, 7, 6, 7, 6, 7, 6, 7, //
                         12, 13, 12, 13, 12, 13, 12, 13, 14, 15, 14, 15, 14, 15, 14, 15);
    int i = 0;
    for (; i + 8 <= pixels; i += 8) {
        const __m128i farWeights = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(far + i));
        const __m256i pairs = _mm256_broadcastsi128_si256(
            _mm_unpacklo_epi8(farWeights, _mm_xor_si128(farWeights, _mm_set1_epi8(char(0xff)))));
        const __m256i near = loadBytes(in + i * 4);
        const __m256i next = loadBytes(in + i * 4 + 4);
        const __m256i x = _mm256_xor_si256(next, flip), y = _mm256_xor_si256(near, flip);
        const __m256i low = _mm256_add_epi16(
            _mm256_maddubs_epi16(_mm256_shuffle_epi8(pairs, spreadLow), _mm256_unpacklo_epi8(x, y)),
            _mm256_add_epi16(_mm256_unpacklo_epi8(near, zero), bias));
        const __m256i high = _mm256_add_epi16(
            _mm256_maddubs_epi16(_mm256_shuffle_epi8(pairs, spreadHigh), _mm256_unpackhi_epi8(x, y)),
            _mm256_add_epi16(_mm256_unpackhi_epi8(near, zero), bias));
        __m256i mixed = _mm256_packus_epi16(_mm256_srli_epi16(low, 8), _mm256_srli_epi16(high, 8));
        if (meanWith) mixed = _mm256_avg_epu8(mixed, loadBytes(meanWith + i * 4));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i * 4), mixed);
    }
    mixNeighboursPortable(in, far, meanWith, out, i, pixels);
}
#endif

} // namespace

void mixBytes(const uint8_t* a, uint32_t wa, const uint8_t* b, uint32_t wb, uint8_t* out, size_t count) {
    if (count == 0) return;
    if (wa >= 256 || wb >= 256) {
        std::memcpy(out, wa >= 256 ? a : b, count);
        return;
    }
#ifdef VISTREL_AVX2_KERNELS
    if (processorHasAvx2()) {
        mixBytesAvx2(a, wa, b, wb, out, count);
        return;
    }
#endif
    mixBytesPortable(a, wa, b, wb, out, 0, count);
}

void mixNeighbours(const uint8_t* in, const uint8_t* far, const uint8_t* meanWith, uint8_t* out, int pixels) {
#ifdef VISTREL_AVX2_KERNELS
    if (processorHasAvx2()) {
        mixNeighboursAvx2(in, far, meanWith, out, pixels);
        return;
    }
#endif
    mixNeighboursPortable(in, far, meanWith, out, 0, pixels);
}

} // namespace vistrel::imageops::detail

#include "Render/imageops/detail/BoxLineKernels.h"

#include "Render/imageops/detail/Avx2Kernels.h"
#include "Render/imageops/detail/SmearKernels.h"

#include <type_traits>

namespace vistrel::imageops::detail {
namespace {

// Entries begin ... begin + 4 * pixels - 1 through the two plain loops, the sums they read moved
// first where there is an entering row.
template <typename Sum>
void averagesThenPixels(Sum* sums, const uint8_t* entering, const uint8_t* nearEnd, const uint8_t* farEnd,
                        uint32_t edgeWeight, float scale, uint32_t toCurrent, uint32_t toPrevious, uint8_t* out,
                        int begin, int end, std::vector<uint16_t>& scratch) {
    const int count = end - begin;
    if (count <= 0) return;
    if (entering) moveSums(sums + begin, entering + begin, nearEnd + begin, count + 4);
    scratch.resize(size_t(count) + 4);
    boxAverages(sums + begin, nearEnd + begin, farEnd + begin, edgeWeight, scale, scratch.data(), count + 4);
    linesToPixels(scratch.data() + 4, scratch.data(), toCurrent, toPrevious, out + begin, count);
}

// Entries begin ... end - 1 through the two plain loops, only the current line weighted.
template <typename Sum>
void averagesThenBytes(const Sum* sums, const uint8_t* nearEnd, const uint8_t* farEnd, uint32_t edgeWeight,
                       float scale, uint8_t* out, int begin, int end, std::vector<uint16_t>& scratch) {
    const int count = end - begin;
    if (count <= 0) return;
    scratch.resize(size_t(count));
    boxAverages(sums + begin, nearEnd + begin, farEnd + begin, edgeWeight, scale, scratch.data(), count);
    linesToPixels(scratch.data(), scratch.data(), 256, 0, out + begin, count);
}

#ifdef VISTREL_AVX2_KERNELS
// Eight entries' sums in 32-bit lanes, whatever their width in memory.
VISTREL_AVX2 inline __m256i sumsAt(const uint32_t* sums) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(sums));
}
VISTREL_AVX2 inline __m256i sumsAt(const uint16_t* sums) {
    return _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(sums)));
}

// Eight entries' box averages in 32-bit lanes, with the plain loop's arithmetic: the end samples
// weighted by madd (their sum and the weight fit 16 bits), the float steps in the same order.
template <typename Sum>
VISTREL_AVX2 inline __m256i averagesOf(const Sum* sums, const uint8_t* nearEnd, const uint8_t* farEnd,
                                       __m256i edgeWeight, __m256 scale) {
    const __m256i ends =
        _mm256_add_epi32(_mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(nearEnd))),
                         _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(farEnd))));
    const __m256i weighted =
        _mm256_add_epi32(_mm256_slli_epi32(sumsAt(sums), 8), _mm256_madd_epi16(ends, edgeWeight));
    return _mm256_cvttps_epi32(
        _mm256_add_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(weighted), scale), _mm256_set1_ps(0.5f)));
}

// Eight entries' pixels between two lines' averages, in 32-bit lanes, as linesToPixels mixes them.
// Each average is at most 255 * 256 and the weights add up to 256, so a pixel never passes 255
// and the saturating packs need no clamp.
VISTREL_AVX2 inline __m256i mixLines(__m256i following, __m256i these, __m256i toCurrent,
                                     __m256i toPrevious) {
    const __m256i mixed = _mm256_add_epi32(
        _mm256_add_epi32(_mm256_mullo_epi32(following, toCurrent), _mm256_mullo_epi32(these, toPrevious)),
        _mm256_set1_epi32(32768));
    return _mm256_srli_epi32(mixed, 16);
}

// Eight pixels' bytes, in order, from 16-bit lanes holding pixels 0-3 and 4-7.
VISTREL_AVX2 inline void storePixels(__m256i first, __m256i second, uint8_t* out) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out),
                        _mm256_permute4x64_epi64(_mm256_packus_epi16(first, second), 0xd8));
}

// Sixteen entries' averages with the plain loop's arithmetic, pixels 0 and 2 (entries 0-3 and
// 8-11) in `even` and pixels 1 and 3 in `odd`: the order in which 16-bit lanes unpack.
struct PixelPairs {
    __m256i even, odd;
};

// Sixteen-bit sums: the end samples add in 16-bit lanes and unpack beside their sums, and one
// madd by (edge weight, 256) weighs both. madd takes the sum as a signed lane, so where a sum
// may reach 2^15 its top bit is flipped and 32768 * 256 added back; a box of fewer than 128
// samples (ShortBox) never sums that high, and needs neither step.
VISTREL_AVX2 inline __m256i pairWeights(const uint16_t*, uint32_t edgeWeight) {
    return _mm256_set1_epi32(int32_t(edgeWeight | 256u << 16));
}

template <bool ShortBox>
VISTREL_AVX2 inline __m256i averagesOfPairs(__m256i endsAndSums, __m256i weights, __m256 scale) {
    __m256i weighted = _mm256_madd_epi16(endsAndSums, weights);
    if constexpr (!ShortBox) weighted = _mm256_add_epi32(weighted, _mm256_set1_epi32(32768 * 256));
    return _mm256_cvttps_epi32(
        _mm256_add_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(weighted), scale), _mm256_set1_ps(0.5f)));
}

VISTREL_AVX2 inline __m256i sixteenBytes(const uint8_t* at) {
    return _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at)));
}

// With Moving, the sums move by the entering bytes less the near end's first, in wrapping lanes
// as moveSums does, and go back to memory.
template <bool Moving, bool ShortBox>
VISTREL_AVX2 inline PixelPairs sixteenAverages(uint16_t* sums, const uint8_t* entering, const uint8_t* nearEnd,
                                               const uint8_t* farEnd, __m256i weights, __m256 scale) {
    __m256i raw = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(sums));
    const __m256i nearBytes = sixteenBytes(nearEnd);
    if constexpr (Moving) {
        raw = _mm256_add_epi16(raw, _mm256_sub_epi16(sixteenBytes(entering), nearBytes));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(sums), raw);
    }
    if constexpr (!ShortBox) raw = _mm256_xor_si256(raw, _mm256_set1_epi16(int16_t(0x8000)));
    const __m256i ends = _mm256_add_epi16(nearBytes, sixteenBytes(farEnd));
    return {averagesOfPairs<ShortBox>(_mm256_unpacklo_epi16(ends, raw), weights, scale),
            averagesOfPairs<ShortBox>(_mm256_unpackhi_epi16(ends, raw), weights, scale)};
}

// Thirty-two-bit sums (boxes too long for 16 bits): eight entries at a time, then paired.
VISTREL_AVX2 inline __m256i pairWeights(const uint32_t*, uint32_t edgeWeight) {
    return _mm256_set1_epi32(int32_t(edgeWeight));
}

VISTREL_AVX2 inline __m256i eightBytes(const uint8_t* at) {
    return _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(at)));
}

VISTREL_AVX2 inline void moveEightSums(uint32_t* sums, const uint8_t* entering, const uint8_t* nearEnd) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(sums),
                        _mm256_add_epi32(sumsAt(sums), _mm256_sub_epi32(eightBytes(entering), eightBytes(nearEnd))));
}

template <bool Moving, bool>
VISTREL_AVX2 inline PixelPairs sixteenAverages(uint32_t* sums, const uint8_t* entering, const uint8_t* nearEnd,
                                               const uint8_t* farEnd, __m256i edge, __m256 scale) {
    if constexpr (Moving) {
        moveEightSums(sums, entering, nearEnd);
        moveEightSums(sums + 8, entering + 8, nearEnd + 8);
    }
    const __m256i first = averagesOf(sums, nearEnd, farEnd, edge, scale);
    const __m256i second = averagesOf(sums + 8, nearEnd + 8, farEnd + 8, edge, scale);
    return {_mm256_permute2x128_si256(first, second, 0x20), _mm256_permute2x128_si256(first, second, 0x31)};
}

// The averages never reach a buffer. With the pixels in pairs, pixels 0 and 2 mix with 1 and 3
// lane by lane, and 1 and 3 with 2 and 4 after one permute, 4 carried over from the next step;
// the packs put them back in order. Moving, each sixteen sums move as they are read, once.
template <bool Moving, bool ShortBox, typename Sum>
VISTREL_AVX2 void boxAveragesToPixelsAvx2(Sum* sums, const uint8_t* entering, const uint8_t* nearEnd,
                                          const uint8_t* farEnd, uint32_t edgeWeight, float scale,
                                          uint32_t toCurrent, uint32_t toPrevious, uint8_t* out, int width,
                                          std::vector<uint16_t>& scratch) {
    const __m256i weights = pairWeights(sums, edgeWeight);
    const __m256 scales = _mm256_set1_ps(scale);
    const __m256i current = _mm256_set1_epi32(int32_t(toCurrent)),
                  previous = _mm256_set1_epi32(int32_t(toPrevious));
    const int entries = width * 4;
    int k = 0, moved = 0;
    // Each step reads the sixteen entries past its 32; the averages run four entries past the
    // last pixel's, for the line beyond it.
    if (entries >= 44) {
        PixelPairs next = sixteenAverages<Moving, ShortBox>(sums, entering, nearEnd, farEnd, weights, scales);
        for (; k + 44 <= entries; k += 32) {
            __m256i fourPixels[2];
#pragma GCC unroll 2
            for (int j = 0; j < 2; ++j) {
                const int at = k + 16 * j + 16;
                const PixelPairs these = next;
                // No entering row when not moving: nothing to offset.
                next = sixteenAverages<Moving, ShortBox>(sums + at, Moving ? entering + at : nullptr, nearEnd + at,
                                                         farEnd + at, weights, scales);
                const __m256i even = mixLines(these.odd, these.even, current, previous);
                const __m256i odd = mixLines(_mm256_permute2x128_si256(these.even, next.even, 0x21),
                                             these.odd, current, previous);
                fourPixels[j] = _mm256_packus_epi32(even, odd);
            }
            storePixels(fourPixels[0], fourPixels[1], out + k);
        }
        moved = k + 16;
    }
    if constexpr (Moving) moveSums(sums + moved, entering + moved, nearEnd + moved, entries + 4 - moved);
    averagesThenPixels(sums, nullptr, nearEnd, farEnd, edgeWeight, scale, toCurrent, toPrevious, out, k, entries,
                       scratch);
}

// Each average a to its byte as linesToPixels makes it with the whole weight on one line:
// (256 a + 32768) >> 16 is (a + 128) >> 8.
template <typename Sum>
VISTREL_AVX2 void boxAveragesToBytesAvx2(const Sum* sums, const uint8_t* nearEnd, const uint8_t* farEnd,
                                         uint32_t edgeWeight, float scale, uint8_t* out, int count,
                                         std::vector<uint16_t>& scratch) {
    const __m256i edge = _mm256_set1_epi32(int32_t(edgeWeight));
    const __m256 scales = _mm256_set1_ps(scale);
    const __m256i rounding = _mm256_set1_epi32(128), largest = _mm256_set1_epi32(255);
    int k = 0;
    for (; k + 32 <= count; k += 32) {
        __m256i bytes[4];
#pragma GCC unroll 4
        for (int j = 0; j < 4; ++j) {
            const int at = k + 8 * j;
            const __m256i averages = averagesOf(sums + at, nearEnd + at, farEnd + at, edge, scales);
            bytes[j] = _mm256_min_epu32(_mm256_srli_epi32(_mm256_add_epi32(averages, rounding), 8), largest);
        }
        const __m256i packed = _mm256_packus_epi16(_mm256_packus_epi32(bytes[0], bytes[1]),
                                                   _mm256_packus_epi32(bytes[2], bytes[3]));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + k),
                            _mm256_permutevar8x32_epi32(packed, _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7)));
    }
    averagesThenBytes(sums, nearEnd, farEnd, edgeWeight, scale, out, k, count, scratch);
}
#endif

template <typename Sum>
void boxAveragesToPixelsOf(Sum* sums, const uint8_t* entering, const uint8_t* nearEnd, const uint8_t* farEnd,
                           uint32_t edgeWeight, float scale, uint32_t toCurrent, uint32_t toPrevious,
                           uint8_t* out, int width, std::vector<uint16_t>& scratch) {
#ifdef VISTREL_AVX2_KERNELS
    if (processorHasAvx2()) {
        // The scale is 256 over the box's weight in 256ths, at least 256 a sample: above 1 / 128
        // the box has fewer than 128 samples.
        const auto run = [&]<bool Moving, bool ShortBox>() {
            boxAveragesToPixelsAvx2<Moving, ShortBox>(sums, entering, nearEnd, farEnd, edgeWeight, scale,
                                                      toCurrent, toPrevious, out, width, scratch);
        };
        const bool shortBox = std::is_same_v<Sum, uint16_t> && scale > 1.0f / 128;
        if (entering)
            shortBox ? run.template operator()<true, true>() : run.template operator()<true, false>();
        else
            shortBox ? run.template operator()<false, true>() : run.template operator()<false, false>();
        return;
    }
#endif
    averagesThenPixels(sums, entering, nearEnd, farEnd, edgeWeight, scale, toCurrent, toPrevious, out, 0,
                       width * 4, scratch);
}

template <typename Sum>
void boxAveragesToBytesOf(const Sum* sums, const uint8_t* nearEnd, const uint8_t* farEnd, uint32_t edgeWeight,
                          float scale, uint8_t* out, int count, std::vector<uint16_t>& scratch) {
#ifdef VISTREL_AVX2_KERNELS
    if (processorHasAvx2()) {
        boxAveragesToBytesAvx2(sums, nearEnd, farEnd, edgeWeight, scale, out, count, scratch);
        return;
    }
#endif
    averagesThenBytes(sums, nearEnd, farEnd, edgeWeight, scale, out, 0, count, scratch);
}

} // namespace

void boxAveragesToPixels(uint16_t* sums, const uint8_t* entering, const uint8_t* nearEnd, const uint8_t* farEnd,
                         uint32_t edgeWeight, float scale, uint32_t toCurrent, uint32_t toPrevious,
                         uint8_t* out, int width, std::vector<uint16_t>& scratch) {
    boxAveragesToPixelsOf(sums, entering, nearEnd, farEnd, edgeWeight, scale, toCurrent, toPrevious, out,
                          width, scratch);
}

void boxAveragesToPixels(uint32_t* sums, const uint8_t* entering, const uint8_t* nearEnd, const uint8_t* farEnd,
                         uint32_t edgeWeight, float scale, uint32_t toCurrent, uint32_t toPrevious,
                         uint8_t* out, int width, std::vector<uint16_t>& scratch) {
    boxAveragesToPixelsOf(sums, entering, nearEnd, farEnd, edgeWeight, scale, toCurrent, toPrevious, out,
                          width, scratch);
}

void boxAveragesToBytes(const uint16_t* sums, const uint8_t* nearEnd, const uint8_t* farEnd,
                        uint32_t edgeWeight, float scale, uint8_t* out, int count,
                        std::vector<uint16_t>& scratch) {
    boxAveragesToBytesOf(sums, nearEnd, farEnd, edgeWeight, scale, out, count, scratch);
}

void boxAveragesToBytes(const uint32_t* sums, const uint8_t* nearEnd, const uint8_t* farEnd,
                        uint32_t edgeWeight, float scale, uint8_t* out, int count,
                        std::vector<uint16_t>& scratch) {
    boxAveragesToBytesOf(sums, nearEnd, farEnd, edgeWeight, scale, out, count, scratch);
}

} // namespace vistrel::imageops::detail

#include "Render/media/detail/YuvToRgbRows.h"

#include "Render/imageops/detail/Avx2Kernels.h"
#include "Render/imageops/detail/VectorClones.h"

#include <algorithm>
#include <cstdlib>

namespace vistrel::media_detail {
namespace {

// The row spread across, as differences from grey: pixel 2i takes chroma i and i - 1, pixel
// 2i + 1 chroma i and i + 1. `row` has a copy of its edge sample on either side; `out` has room
// for 2 x count pixels.
void spreadAcross(const int16_t* __restrict row, int32_t* __restrict out, int count) {
    constexpr int32_t grey = 128 * kChromaWeight;
    for (int i = 0; i < count; ++i) {
        const int32_t near = 3 * row[i + 1] - grey;
        out[2 * i] = near + row[i];
        out[2 * i + 1] = near + row[i + 2];
    }
}

VISTREL_VECTOR_CLONES void pixelsFromSpreadChroma(const uint8_t* __restrict luma, const int32_t* __restrict cb,
                            const int32_t* __restrict cr, const RgbCoefficients c, uint32_t* __restrict out,
                            int width) {
    for (int x = 0; x < width; ++x) {
        const int32_t y = (luma[x] - c.yOffset) * c.yScale + (1 << 15);
        const int32_t r = std::clamp((y + c.crToR * cr[x]) >> 16, 0, 255);
        const int32_t g = std::clamp((y + c.cbToG * cb[x] + c.crToG * cr[x]) >> 16, 0, 255);
        const int32_t b = std::clamp((y + c.cbToB * cb[x]) >> 16, 0, 255);
        out[x] = 0xff000000u | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
    }
}

// From an even pixel `begin` on, a stretch at a time, so that the spread chroma stays on the stack.
void pixelsOfRowPortable(const uint8_t* luma, const int16_t* cbRow, const int16_t* crRow,
                         const RgbCoefficients& c, uint32_t* out, int begin, int width) {
    constexpr int kStretch = 64;
    int32_t cb[kStretch], cr[kStretch];
    for (int x = begin; x < width; x += kStretch) {
        const int count = std::min(kStretch, width - x);
        spreadAcross(cbRow + x / 2, cb, (count + 1) / 2);
        spreadAcross(crRow + x / 2, cr, (count + 1) / 2);
        pixelsFromSpreadChroma(luma + x, cb, cr, c, out + x, count);
    }
}

#ifdef VISTREL_AVX2_KERNELS
// Everything but the sums fits 16-bit lanes: luma less its offset lies in -16..255, the spread
// chroma differences in -2048..2032 (16 x 255 - 2048), the chroma coefficients of every matrix
// below 2^14. The luma scale (1.0 or 255/219) does not: madd multiplies its fraction, below
// 2^14, and its whole 1.0 is the luma shifted into the upper half of its 32-bit lane. The sums
// stay below 2^26 and the channels within -2^10..2^10, so the saturating pack is the clamp.

VISTREL_AVX2 inline __m256i weightPair(int32_t low, int32_t high) {
    return _mm256_set1_epi32(int32_t(uint32_t(uint16_t(low)) | uint32_t(high) << 16));
}

VISTREL_AVX2 inline __m256i load(const void* at) {
    return _mm256_loadu_si256(static_cast<const __m256i*>(at));
}

struct Weights {
    __m256i red, green, greenOfCr, blue;
};

// The chroma differences of 32 pixels from the 16 mixed samples after `row` and their
// neighbours, in the order the byte unpacks give the luma: pixels 0-7 | 16-23 in `first`, 8-15
// | 24-31 in `second`.
struct SpreadChroma {
    __m256i first, second;
};

VISTREL_AVX2 inline SpreadChroma spreadChroma(const int16_t* row) {
    const __m256i centre = load(row + 1);
    const __m256i near = _mm256_sub_epi16(_mm256_add_epi16(_mm256_add_epi16(centre, centre), centre),
                                          _mm256_set1_epi16(128 * kChromaWeight));
    const __m256i even = _mm256_add_epi16(near, load(row)), odd = _mm256_add_epi16(near, load(row + 2));
    return {_mm256_unpacklo_epi16(even, odd), _mm256_unpackhi_epi16(even, odd)};
}

// Eight pixels, four in each 128-bit lane, from their [luma, Cb] and [luma, Cr] pairs. Each
// channel ends in the upper half of its 32-bit lane; the blends pair blue with green and red with
// an opaque alpha before the pack clamps them.
VISTREL_AVX2 inline __m256i pixels(__m256i lumaCb, __m256i lumaCr, const Weights& w) {
    const __m256i y = _mm256_add_epi32(_mm256_slli_epi32(lumaCb, 16), _mm256_set1_epi32(1 << 15));
    const __m256i r = _mm256_add_epi32(y, _mm256_madd_epi16(lumaCr, w.red));
    const __m256i g = _mm256_add_epi32(_mm256_add_epi32(y, _mm256_madd_epi16(lumaCb, w.green)),
                                       _mm256_madd_epi16(lumaCr, w.greenOfCr));
    const __m256i b = _mm256_add_epi32(y, _mm256_madd_epi16(lumaCb, w.blue));
    const __m256i blueGreen = _mm256_blend_epi16(_mm256_srli_epi32(b, 16), g, 0b10101010);
    const __m256i redAlpha =
        _mm256_blend_epi16(_mm256_srli_epi32(r, 16), _mm256_set1_epi32(255 << 16), 0b10101010);
    return _mm256_shuffle_epi8(_mm256_packus_epi16(blueGreen, redAlpha),
                               _mm256_setr_epi8(0, 1, 8, 9, 2, 3, 10, 11, 4, 5, 12, 13, 6, 7, 14, 15, //
                                                0, 1, 8, 9, 2, 3, 10, 11, 4, 5, 12, 13, 6, 7, 14, 15));
}

// Pixels 0-3 | 16-19 and 4-7 | 20-23 of 32, or 8-11 | 24-27 and 12-15 | 28-31, to their places.
VISTREL_AVX2 inline void storeQuarters(uint32_t* at, __m256i low, __m256i high) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(at), _mm256_permute2x128_si256(low, high, 0x20));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(at + 16), _mm256_permute2x128_si256(low, high, 0x31));
}

VISTREL_AVX2 void pixelsOfRowAvx2(const uint8_t* luma, const int16_t* cbRow, const int16_t* crRow,
                                  const RgbCoefficients& c, uint32_t* out, int width) {
    const int32_t yFraction = c.yScale - (1 << 16);
    const Weights w{weightPair(yFraction, c.crToR), weightPair(yFraction, c.cbToG), weightPair(0, c.crToG),
                    weightPair(yFraction, c.cbToB)};
    const __m256i zero = _mm256_setzero_si256(), offset = _mm256_set1_epi16(int16_t(c.yOffset));
    int x = 0;
    for (; x + 32 <= width; x += 32) {
        const __m256i bytes = load(luma + x);
        const __m256i first = _mm256_sub_epi16(_mm256_unpacklo_epi8(bytes, zero), offset);
        const __m256i second = _mm256_sub_epi16(_mm256_unpackhi_epi8(bytes, zero), offset);
        const SpreadChroma cb = spreadChroma(cbRow + x / 2), cr = spreadChroma(crRow + x / 2);
        storeQuarters(
            out + x,
            pixels(_mm256_unpacklo_epi16(first, cb.first), _mm256_unpacklo_epi16(first, cr.first), w),
            pixels(_mm256_unpackhi_epi16(first, cb.first), _mm256_unpackhi_epi16(first, cr.first), w));
        storeQuarters(
            out + x + 8,
            pixels(_mm256_unpacklo_epi16(second, cb.second), _mm256_unpacklo_epi16(second, cr.second), w),
            pixels(_mm256_unpackhi_epi16(second, cb.second), _mm256_unpackhi_epi16(second, cr.second), w));
    }
    pixelsOfRowPortable(luma, cbRow, crRow, c, out, x, width);
}
#endif

// The vector form's bounds hold for every matrix of yuvMatrix(); anything else takes the loops.
bool fitsVectorLanes(const RgbCoefficients& c) {
    const int32_t yFraction = c.yScale - (1 << 16);
    return yFraction >= 0 && yFraction < (1 << 14) &&
           std::max({std::abs(c.crToR), std::abs(c.cbToG), std::abs(c.crToG), std::abs(c.cbToB)}) < (1 << 14);
}

} // namespace

void pixelsOfChroma(const uint8_t* luma, const int32_t* cb, const int32_t* cr, const RgbCoefficients& c,
                    uint32_t* out, int width) {
    pixelsFromSpreadChroma(luma, cb, cr, c, out, width);
}

void pixelsOfRow(const uint8_t* luma, const int16_t* cbRow, const int16_t* crRow, const RgbCoefficients& c,
                 uint32_t* out, int width) {
#ifdef VISTREL_AVX2_KERNELS
    if (imageops::detail::processorHasAvx2() && fitsVectorLanes(c)) {
        pixelsOfRowAvx2(luma, cbRow, crRow, c, out, width);
        return;
    }
#endif
    pixelsOfRowPortable(luma, cbRow, crRow, c, out, 0, width);
}

} // namespace vistrel::media_detail

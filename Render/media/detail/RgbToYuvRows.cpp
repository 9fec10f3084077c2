#include "Render/media/detail/RgbToYuvRows.h"

#include "Render/imageops/detail/Avx2Kernels.h"

namespace vistrel::media_detail {
namespace {

// BT.709 in limited range, in 16-bit fixed point: Y = 16 + 219/255 (0.2126 R + 0.7152 G +
// 0.0722 B); Cb and Cr = 128 + 224/255 of the scaled colour differences. The chroma rows sum to
// zero, so grey stays exactly at 128.
constexpr int32_t kYR = 11966, kYG = 40254, kYB = 4064;
constexpr int32_t kCbR = -6596, kCbG = -22189, kCbB = 28785;
constexpr int32_t kCrR = 28784, kCrG = -26145, kCrB = -2639;

constexpr int32_t red(uint32_t p) {
    return int32_t((p >> 16) & 0xff);
}
constexpr int32_t green(uint32_t p) {
    return int32_t((p >> 8) & 0xff);
}
constexpr int32_t blue(uint32_t p) {
    return int32_t(p & 0xff);
}

// Luma stays within 16..235 and chroma within 16..240, so the byte casts never wrap.
void lumaRowPortable(const uint32_t* __restrict in, uint8_t* __restrict out, int begin, int width) {
    for (int x = begin; x < width; ++x) {
        const uint32_t p = in[x];
        out[x] = uint8_t((kYR * red(p) + kYG * green(p) + kYB * blue(p) + (16 << 16) + (1 << 15)) >> 16);
    }
}

// Sums of the two by two blocks: 10-bit channels, so the chroma shifts by two more bits.
void chromaRowPortable(const uint32_t* __restrict top, const uint32_t* __restrict bottom,
                       uint8_t* __restrict cb, uint8_t* __restrict cr, int begin, int halfWidth) {
    for (int x = begin; x < halfWidth; ++x) {
        const uint32_t a = top[2 * x], b = top[2 * x + 1], c = bottom[2 * x], d = bottom[2 * x + 1];
        const int32_t r = red(a) + red(b) + red(c) + red(d);
        const int32_t g = green(a) + green(b) + green(c) + green(d);
        const int32_t bl = blue(a) + blue(b) + blue(c) + blue(d);
        cb[x] = uint8_t((kCbR * r + kCbG * g + kCbB * bl + (128 << 18) + (1 << 17)) >> 18);
        cr[x] = uint8_t((kCrR * r + kCrG * g + kCrB * bl + (128 << 18) + (1 << 17)) >> 18);
    }
}

#ifdef VISTREL_AVX2_KERNELS
// The channels of a pixel word in 16-bit lanes without unpacking: a mask leaves [B, R], a shift
// of each 16-bit lane [G, A], so one madd against (B, R) weights plus one against (G, 0) gives a
// pixel's sum in its own 32-bit lane. The luma weights are even and are halved to fit 16 bits,
// the sum shifted one bit less. Channel sums of a block reach 4 x 255 and add as 32-bit lanes
// without a carry between their halves; every sum of products stays below 2^25.

VISTREL_AVX2 inline __m256i weightPair(int32_t low, int32_t high) {
    return _mm256_set1_epi32(int32_t(uint32_t(uint16_t(low)) | uint32_t(high) << 16));
}

struct SplitPixels {
    __m256i blueRed, greenAlpha;
};

VISTREL_AVX2 inline SplitPixels splitPixels(const uint32_t* at) {
    const __m256i p = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
    return {_mm256_and_si256(p, _mm256_set1_epi32(0x00ff00ff)), _mm256_srli_epi16(p, 8)};
}

VISTREL_AVX2 inline __m256i weighted(const SplitPixels& p, __m256i blueRed, __m256i green, __m256i bias) {
    return _mm256_add_epi32(
        _mm256_add_epi32(_mm256_madd_epi16(p.blueRed, blueRed), _mm256_madd_epi16(p.greenAlpha, green)),
        bias);
}

// 32 pixels of luma, in order: the packs interleave the eight-pixel groups by 128-bit lane.
VISTREL_AVX2_INLINE void storeLuma(const SplitPixels (&p)[4], uint8_t* out) {
    const __m256i blueRed = weightPair(kYB / 2, kYR / 2), green = weightPair(kYG / 2, 0);
    const __m256i bias = _mm256_set1_epi32((16 << 15) + (1 << 14));
    __m256i luma[4];
    for (int k = 0; k < 4; ++k)
        luma[k] = _mm256_srli_epi32(weighted(p[k], blueRed, green, bias), 15);
    const __m256i bytes =
        _mm256_packus_epi16(_mm256_packs_epi32(luma[0], luma[1]), _mm256_packs_epi32(luma[2], luma[3]));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out),
                        _mm256_permutevar8x32_epi32(bytes, _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7)));
}

// Two rows of 16 pixels summed into their eight blocks; the horizontal add leaves them in the
// order 0 1 4 5 | 2 3 6 7.
VISTREL_AVX2_INLINE SplitPixels blockSums(const SplitPixels* top, const SplitPixels* bottom) {
    return {_mm256_hadd_epi32(_mm256_add_epi16(top[0].blueRed, bottom[0].blueRed),
                              _mm256_add_epi16(top[1].blueRed, bottom[1].blueRed)),
            _mm256_hadd_epi32(_mm256_add_epi16(top[0].greenAlpha, bottom[0].greenAlpha),
                              _mm256_add_epi16(top[1].greenAlpha, bottom[1].greenAlpha))};
}

// The Cb and Cr of the 16 blocks of two rows of 32 pixels.
VISTREL_AVX2_INLINE void storeChroma(const SplitPixels (&top)[4], const SplitPixels (&bottom)[4], uint8_t* cb,
                                     uint8_t* cr) {
    const __m256i bias = _mm256_set1_epi32((128 << 18) + (1 << 17));
    const __m256i cbBlueRed = weightPair(kCbB, kCbR), cbGreen = weightPair(kCbG, 0);
    const __m256i crBlueRed = weightPair(kCrB, kCrR), crGreen = weightPair(kCrG, 0);
    const SplitPixels low = blockSums(top, bottom), high = blockSums(top + 2, bottom + 2);
    // Blocks 0 1 4 5 8 9 12 13 of Cb then of Cr in the low lane, 2 3 6 7 10 11 14 15 in the high one.
    const __m256i cbLevels =
        _mm256_packs_epi32(_mm256_srai_epi32(weighted(low, cbBlueRed, cbGreen, bias), 18),
                           _mm256_srai_epi32(weighted(high, cbBlueRed, cbGreen, bias), 18));
    const __m256i crLevels =
        _mm256_packs_epi32(_mm256_srai_epi32(weighted(low, crBlueRed, crGreen, bias), 18),
                           _mm256_srai_epi32(weighted(high, crBlueRed, crGreen, bias), 18));
    const __m256i bytes = _mm256_packus_epi16(cbLevels, crLevels);
    // Each plane's halves brought into one lane, then their pairs of blocks interleaved.
    const __m256i planes = _mm256_permute4x64_epi64(bytes, 0b11'01'10'00);
    const __m256i ordered =
        _mm256_shuffle_epi8(planes, _mm256_setr_epi8(0, 1, 8, 9, 2, 3, 10, 11, 4, 5, 12, 13, 6, 7, 14, 15, //
                                                     0, 1, 8, 9, 2, 3, 10, 11, 4, 5, 12, 13, 6, 7, 14, 15));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(cb), _mm256_castsi256_si128(ordered));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(cr), _mm256_extracti128_si256(ordered, 1));
}

// 32 pixels of both rows at a time, each loaded once for its luma and its block's chroma.
VISTREL_AVX2 void rowPairAvx2(const uint32_t* top, const uint32_t* bottom, uint8_t* lumaTop,
                              uint8_t* lumaBottom, uint8_t* cb, uint8_t* cr, int width) {
    int x = 0;
    for (; x + 32 <= width; x += 32) {
        SplitPixels upper[4], lower[4];
        for (int k = 0; k < 4; ++k) {
            upper[k] = splitPixels(top + x + 8 * k);
            lower[k] = splitPixels(bottom + x + 8 * k);
        }
        storeLuma(upper, lumaTop + x);
        storeLuma(lower, lumaBottom + x);
        storeChroma(upper, lower, cb + x / 2, cr + x / 2);
    }
    lumaRowPortable(top, lumaTop, x, width);
    lumaRowPortable(bottom, lumaBottom, x, width);
    chromaRowPortable(top, bottom, cb, cr, x / 2, width / 2);
}
#endif

} // namespace

void rowPairToYuv420(const uint32_t* top, const uint32_t* bottom, uint8_t* lumaTop, uint8_t* lumaBottom,
                     uint8_t* cb, uint8_t* cr, int width) {
#ifdef VISTREL_AVX2_KERNELS
    if (imageops::detail::processorHasAvx2()) {
        rowPairAvx2(top, bottom, lumaTop, lumaBottom, cb, cr, width);
        return;
    }
#endif
    lumaRowPortable(top, lumaTop, 0, width);
    lumaRowPortable(bottom, lumaBottom, 0, width);
    chromaRowPortable(top, bottom, cb, cr, 0, width / 2);
}

void rowToLuma(const uint32_t* row, uint8_t* luma, int width) {
    lumaRowPortable(row, luma, 0, width);
}

} // namespace vistrel::media_detail

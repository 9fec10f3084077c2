#include "Render/imageops/detail/RunningSums.h"

#include "Render/imageops/detail/Avx2Kernels.h"

#include <cstddef>

namespace vistrel::imageops::detail {
namespace {

// Each sum is the one before it with a pixel entering and one leaving: a chain from one pixel to
// the next, so the channels are the only thing to work on side by side.
void runningSumsPlain(const uint32_t* pixels, int radius, int width, uint32_t* sums) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(pixels);
    uint32_t running[4] = {};
    for (int x = -radius - 1; x < radius; ++x)
        for (int c = 0; c < 4; ++c)
            running[c] += bytes[x * 4 + c];
    for (int x = 0; x < width; ++x)
        for (int c = 0; c < 4; ++c) {
            running[c] += uint32_t(bytes[(x + radius) * 4 + c]) - bytes[(x - radius - 1) * 4 + c];
            sums[size_t(x) * 4 + c] = running[c];
        }
}

#ifdef VISTREL_AVX2_KERNELS
// The four channels of a pixel in the 32-bit lanes of one register.
VISTREL_AVX2 inline __m128i channelsOf(const uint32_t* pixel) {
    return _mm_cvtepu8_epi32(_mm_cvtsi32_si128(int(*pixel)));
}

VISTREL_AVX2 void runningSumsAvx2(const uint32_t* pixels, int radius, int width, uint32_t* sums) {
    __m128i running = _mm_setzero_si128();
    for (int x = -radius - 1; x < radius; ++x)
        running = _mm_add_epi32(running, channelsOf(pixels + x));
    for (int x = 0; x < width; ++x) {
        running = _mm_add_epi32(
            running, _mm_sub_epi32(channelsOf(pixels + x + radius), channelsOf(pixels + x - radius - 1)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(sums + size_t(x) * 4), running);
    }
}
#endif

} // namespace

void runningSums(const uint32_t* pixels, int radius, int width, uint32_t* sums) {
#ifdef VISTREL_AVX2_KERNELS
    if (processorHasAvx2()) {
        runningSumsAvx2(pixels, radius, width, sums);
        return;
    }
#endif
    runningSumsPlain(pixels, radius, width, sums);
}

} // namespace vistrel::imageops::detail

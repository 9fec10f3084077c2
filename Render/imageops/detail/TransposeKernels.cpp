#include "Render/imageops/detail/TransposeKernels.h"

#include "Render/imageops/detail/Avx2Kernels.h"

#include <algorithm>

namespace vistrel::imageops::detail {
namespace {

// Tiles of this many pixels a side keep both the reads and the writes within a few cache lines.
constexpr int kTile = 32;
constexpr int kBlock = 8;

void transposeTilePortable(const uint32_t* in, ptrdiff_t inStride, uint32_t* out, ptrdiff_t outStride,
                           int rowBegin, int rowEnd, int columnBegin, int columnEnd) {
    for (int r = rowBegin; r < rowEnd; ++r)
        for (int c = columnBegin; c < columnEnd; ++c)
            out[r * outStride + c] = in[c * inStride + r];
}

#ifdef VISTREL_AVX2_KERNELS
// Eight rows of eight pixels in, their eight columns out: pairs, then quadruples, then the
// 128-bit halves swapped across. The rows two blocks on are asked for early on the side named.
template <PrefetchRows Prefetch>
VISTREL_AVX2 void transposeBlock(const uint32_t* in, ptrdiff_t inStride, uint32_t* out, ptrdiff_t outStride) {
    __m256i rows[kBlock], pairs[kBlock], quads[kBlock];
#pragma GCC unroll 8
    for (int i = 0; i < kBlock; ++i) {
        rows[i] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + i * inStride));
        if constexpr (Prefetch == PrefetchRows::in)
            _mm_prefetch(reinterpret_cast<const char*>(in + (i + 2 * kBlock) * inStride), _MM_HINT_T0);
        if constexpr (Prefetch == PrefetchRows::out)
            _mm_prefetch(reinterpret_cast<const char*>(out + (i + 2 * kBlock) * outStride), _MM_HINT_T0);
    }
#pragma GCC unroll 4
    for (int i = 0; i < kBlock; i += 2) {
        pairs[i] = _mm256_unpacklo_epi32(rows[i], rows[i + 1]);
        pairs[i + 1] = _mm256_unpackhi_epi32(rows[i], rows[i + 1]);
    }
#pragma GCC unroll 2
    for (int i = 0; i < kBlock; i += 4) {
        quads[i] = _mm256_unpacklo_epi64(pairs[i], pairs[i + 2]);
        quads[i + 1] = _mm256_unpackhi_epi64(pairs[i], pairs[i + 2]);
        quads[i + 2] = _mm256_unpacklo_epi64(pairs[i + 1], pairs[i + 3]);
        quads[i + 3] = _mm256_unpackhi_epi64(pairs[i + 1], pairs[i + 3]);
    }
#pragma GCC unroll 4
    for (int i = 0; i < 4; ++i) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i * outStride),
                            _mm256_permute2x128_si256(quads[i], quads[i + 4], 0x20));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + (i + 4) * outStride),
                            _mm256_permute2x128_si256(quads[i], quads[i + 4], 0x31));
    }
}

template <PrefetchRows Prefetch>
VISTREL_AVX2 void transposeTileAvx2(const uint32_t* in, ptrdiff_t inStride, uint32_t* out,
                                    ptrdiff_t outStride, int rowBegin, int rowEnd, int columnBegin,
                                    int columnEnd) {
    const int rowBlocksEnd = rowBegin + (rowEnd - rowBegin) / kBlock * kBlock;
    const int columnBlocksEnd = columnBegin + (columnEnd - columnBegin) / kBlock * kBlock;
    for (int r = rowBegin; r < rowBlocksEnd; r += kBlock)
        for (int c = columnBegin; c < columnBlocksEnd; c += kBlock)
            transposeBlock<Prefetch>(in + c * inStride + r, inStride, out + r * outStride + c, outStride);
    transposeTilePortable(in, inStride, out, outStride, rowBegin, rowBlocksEnd, columnBlocksEnd, columnEnd);
    transposeTilePortable(in, inStride, out, outStride, rowBlocksEnd, rowEnd, columnBegin, columnEnd);
}

VISTREL_AVX2 void transposeTileAvx2(PrefetchRows prefetch, const uint32_t* in, ptrdiff_t inStride,
                                    uint32_t* out, ptrdiff_t outStride, int rowBegin, int rowEnd,
                                    int columnBegin, int columnEnd) {
    switch (prefetch) {
    case PrefetchRows::none:
        return transposeTileAvx2<PrefetchRows::none>(in, inStride, out, outStride, rowBegin, rowEnd,
                                                     columnBegin, columnEnd);
    case PrefetchRows::in:
        return transposeTileAvx2<PrefetchRows::in>(in, inStride, out, outStride, rowBegin, rowEnd,
                                                   columnBegin, columnEnd);
    case PrefetchRows::out:
        return transposeTileAvx2<PrefetchRows::out>(in, inStride, out, outStride, rowBegin, rowEnd,
                                                    columnBegin, columnEnd);
    }
}
#endif

} // namespace

void transposePixels(const uint32_t* in, ptrdiff_t inStride, uint32_t* out, ptrdiff_t outStride, int rows,
                     int columns, PrefetchRows prefetch) {
    for (int r0 = 0; r0 < rows; r0 += kTile)
        for (int c0 = 0; c0 < columns; c0 += kTile) {
            const int r1 = std::min(r0 + kTile, rows), c1 = std::min(c0 + kTile, columns);
#ifdef VISTREL_AVX2_KERNELS
            if (processorHasAvx2()) {
                transposeTileAvx2(prefetch, in, inStride, out, outStride, r0, r1, c0, c1);
                continue;
            }
#endif
            transposeTilePortable(in, inStride, out, outStride, r0, r1, c0, c1);
        }
}

} // namespace vistrel::imageops::detail

#include "Render/imageops/detail/SmearKernels.h"

#include "Render/imageops/detail/VectorClones.h"

#include <algorithm>

namespace vistrel::imageops::detail {

namespace {

// The loops' bodies, inlined into each clone of the functions below so that every clone
// vectorises them for its own processor. Sums of either width take entering - leaving modulo
// their width, which is exact as the true sums fit.
template <typename Sum>
[[gnu::always_inline]] inline void moveSumsLoop(Sum* __restrict sums, const uint8_t* __restrict entering,
                                                const uint8_t* __restrict leaving, int count) {
    if (!leaving) {
        for (int k = 0; k < count; ++k)
            sums[k] = Sum(sums[k] + entering[k]);
        return;
    }
    for (int k = 0; k < count; ++k)
        sums[k] = Sum(sums[k] + Sum(Sum(entering[k]) - Sum(leaving[k])));
}

template <typename Sum>
[[gnu::always_inline]] inline void boxAveragesLoop(const Sum* __restrict sums,
                                                   const uint8_t* __restrict nearEnd,
                                                   const uint8_t* __restrict farEnd, uint32_t edgeWeight,
                                                   float scale, uint16_t* __restrict out, int count) {
    for (int k = 0; k < count; ++k) {
        // A box's weighted sum stays far below 2^31: converted as signed, it takes one instruction.
        const auto weighted =
            int32_t(uint32_t(sums[k]) * 256 + edgeWeight * (uint32_t(nearEnd[k]) + farEnd[k]));
        out[k] = uint16_t(int32_t(float(weighted) * scale + 0.5f));
    }
}

} // namespace

VISTREL_VECTOR_CLONES void moveSums(uint16_t* sums, const uint8_t* entering, const uint8_t* leaving,
                                    int count) {
    moveSumsLoop(sums, entering, leaving, count);
}

VISTREL_VECTOR_CLONES void moveSums(uint32_t* sums, const uint8_t* entering, const uint8_t* leaving,
                                    int count) {
    moveSumsLoop(sums, entering, leaving, count);
}

VISTREL_VECTOR_CLONES void boxAverages(const uint16_t* sums, const uint8_t* nearEnd, const uint8_t* farEnd,
                                       uint32_t edgeWeight, float scale, uint16_t* out, int count) {
    boxAveragesLoop(sums, nearEnd, farEnd, edgeWeight, scale, out, count);
}

VISTREL_VECTOR_CLONES void boxAverages(const uint32_t* sums, const uint8_t* nearEnd, const uint8_t* farEnd,
                                       uint32_t edgeWeight, float scale, uint16_t* out, int count) {
    boxAveragesLoop(sums, nearEnd, farEnd, edgeWeight, scale, out, count);
}

VISTREL_VECTOR_CLONES void linesToPixels(const uint16_t* __restrict current,
                                         const uint16_t* __restrict previous, uint32_t toCurrent,
                                         uint32_t toPrevious, uint8_t* __restrict out, int count) {
    for (int k = 0; k < count; ++k) {
        const uint32_t mixed = toCurrent * current[k] + toPrevious * previous[k];
        out[k] = uint8_t(std::min<uint32_t>((mixed + 32768) >> 16, 255));
    }
}

} // namespace vistrel::imageops::detail

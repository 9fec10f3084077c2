#include "Render/imageops/detail/GatherKernels.h"

#include "Render/imageops/detail/Avx2Kernels.h"
#include "Render/imageops/detail/PixelMath.h"

#include <algorithm>

namespace vistrel::imageops::detail {
namespace {

constexpr int kGroup = 8;       // outputs per vector step
constexpr int kGroupReach = 16; // source pixels two loads hold
constexpr int kGroupOrder[kGroup] = {0, 1, 4, 5, 2, 3, 6, 7};

// A pixel's place (0 ... 15) among the sixteen two loads hold, with every byte's top bit set
// where it is in the second load: the place less sixteen there, whose low three bits are the same.
int placeInGroup(int place) {
    return place < kGroupReach / 2 ? place : place - kGroupReach;
}

void mixPortable(const uint32_t* source, const int* first, const int* second, const uint32_t* weights,
                 uint32_t* out, int begin, int count) {
    for (int i = begin; i < count; ++i) {
        const uint32_t a = source[first[i]], b = source[second[i]], w = weights[i];
        out[i] = mixPixels256(a, 256 - w, b, w);
    }
}

#ifdef VISTREL_AVX2_KERNELS
// ((256 - w) * near + w * far + 128) / 256 in 16-bit lanes, given w * 128: that is near plus
// (d * w + 128) >> 8 for the signed difference d = far - near, which mulhrs makes as
// (d * w * 128 + 2^14) >> 15.
VISTREL_AVX2 inline __m256i mixLanes(__m256i near, __m256i far, __m256i farWeightTimes128) {
    return _mm256_add_epi16(near, _mm256_mulhrs_epi16(_mm256_sub_epi16(far, near), farWeightTimes128));
}

VISTREL_AVX2 inline __m256i loadLanes(const void* at) {
    return _mm256_loadu_si256(static_cast<const __m256i*>(at));
}

// The pixels at `places` of the sixteen held in `low` and `high`, as placeInGroup writes them:
// the permutes read only their low three bits and the blend only the sign of every byte.
VISTREL_AVX2 inline __m256i pick(__m256i low, __m256i high, __m256i places) {
    return _mm256_blendv_epi8(_mm256_permutevar8x32_epi32(low, places),
                              _mm256_permutevar8x32_epi32(high, places), places);
}

// Eight outputs a step: their pixels picked from two loads where they lie close together, as
// when a picture is scaled by less than two, else gathered; then mixed in 16-bit lanes.
VISTREL_AVX2 void mixAvx2(const uint32_t* source, const int* first, const int* second,
                          const uint32_t* weights, const int16_t* laneWeights, const int* groupStart,
                          const int* firstPlace, const int* secondPlace, uint32_t* out, int count) {
    const auto* base = reinterpret_cast<const int*>(source);
    const __m256i zero = _mm256_setzero_si256();
    int i = 0;
    for (; i + kGroup <= count; i += kGroup) {
        __m256i a, b;
        if (const int start = groupStart[i / kGroup]; start >= 0) {
            const __m256i low = loadLanes(source + start);
            const __m256i high = loadLanes(source + start + kGroupReach / 2);
            a = pick(low, high, loadLanes(firstPlace + i));
            b = pick(low, high, loadLanes(secondPlace + i));
        } else {
            a = _mm256_i32gather_epi32(base, loadLanes(first + i), 4);
            b = _mm256_i32gather_epi32(base, loadLanes(second + i), 4);
        }
        const int16_t* w = laneWeights + i * 4;
        const __m256i low =
            mixLanes(_mm256_unpacklo_epi8(a, zero), _mm256_unpacklo_epi8(b, zero), loadLanes(w));
        const __m256i high =
            mixLanes(_mm256_unpackhi_epi8(a, zero), _mm256_unpackhi_epi8(b, zero), loadLanes(w + 16));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), _mm256_packus_epi16(low, high));
    }
    mixPortable(source, first, second, weights, out, i, count);
}
#endif

} // namespace

GatherColumns::GatherColumns(std::vector<int> first, std::vector<int> second, std::vector<uint32_t> weights,
                             int sourceWidth)
    : first_(std::move(first)), second_(std::move(second)), weights_(std::move(weights)),
      firstPlace_(first_.size()), secondPlace_(first_.size()) {
    // A weight of 256 is the second pixel alone, which the vector form reads as weight 0 of it:
    // 256 times 128 does not fit its signed 16-bit lanes.
    for (std::size_t i = 0; i < weights_.size(); ++i)
        if (weights_[i] >= 256) {
            first_[i] = second_[i];
            weights_[i] = 0;
        }
    for (std::size_t begin = 0; begin + kGroup <= first_.size(); begin += kGroup) {
        const auto lowest =
            std::min(*std::min_element(first_.begin() + begin, first_.begin() + begin + kGroup),
                     *std::min_element(second_.begin() + begin, second_.begin() + begin + kGroup));
        const auto highest =
            std::max(*std::max_element(first_.begin() + begin, first_.begin() + begin + kGroup),
                     *std::max_element(second_.begin() + begin, second_.begin() + begin + kGroup));
        // Both loads stay within the row: near its end they start further back.
        const int start = std::min(lowest, sourceWidth - kGroupReach);
        const bool near = start >= 0 && highest - start < kGroupReach;
        groupStart_.push_back(near ? start : -1);
        for (std::size_t i = begin; near && i < begin + kGroup; ++i) {
            firstPlace_[i] = placeInGroup(first_[i] - start);
            secondPlace_[i] = placeInGroup(second_[i] - start);
        }
        // The unpacked order of the vector form: pixels 0, 1, 4, 5 and then 2, 3, 6, 7 of the
        // group, each weight times 128 once for each of its four channels.
        for (int k = 0; k < kGroup; ++k) {
            const uint32_t weight = weights_[begin + size_t(kGroupOrder[k])];
            laneWeights_.insert(laneWeights_.end(), 4, int16_t(weight * 128));
        }
    }
}

void GatherColumns::mixRow(const uint32_t* source, uint32_t* out) const {
#ifdef VISTREL_AVX2_KERNELS
    if (processorHasAvx2()) {
        mixAvx2(source, first_.data(), second_.data(), weights_.data(), laneWeights_.data(),
                groupStart_.data(), firstPlace_.data(), secondPlace_.data(), out, size());
        return;
    }
#endif
    mixPortable(source, first_.data(), second_.data(), weights_.data(), out, 0, size());
}

} // namespace vistrel::imageops::detail

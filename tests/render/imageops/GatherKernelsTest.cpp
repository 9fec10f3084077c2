#include "Render/imageops/detail/GatherKernels.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace vistrel::imageops::detail {
namespace {

uint32_t mixedByHand(uint32_t a, uint32_t b, uint32_t w) {
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const uint32_t channel = ((256 - w) * ((a >> shift) & 0xff) + w * ((b >> shift) & 0xff) + 128) / 256;
        out |= channel << shift;
    }
    return out;
}

TEST(GatherKernels, MixesEveryGatheredPairAsTheByteFormulaDoes) {
    std::mt19937 random(7);
    std::vector<uint32_t> source(300);
    for (uint32_t& pixel : source)
        pixel = uint32_t(random());
    source[0] = 0xffffffffu; // the largest sums
    source[1] = 0;
    // Lengths around the eight-pixel vector steps; weights from 0 to 255; pairs far apart,
    // repeated and equal.
    for (const int count : {0, 1, 7, 8, 9, 16, 37, 250}) {
        const auto n = size_t(count);
        std::vector<int> first(n), second(n);
        std::vector<uint32_t> weights(n), out(n + 1, 0xdeadbeef);
        for (int i = 0; i < count; ++i) {
            first[size_t(i)] = int(random() % source.size());
            second[size_t(i)] = i % 5 == 0 ? first[size_t(i)] : int(random() % source.size());
            weights[size_t(i)] = i % 3 == 0 ? uint32_t(i % 2 ? 255 : 0) : uint32_t(random() % 256);
        }
        if (count > 2) {
            first[0] = 0;
            second[0] = 0;
            first[1] = 0;
            second[1] = 1;
        }
        gatherMixed(source.data(), first.data(), second.data(), weights.data(), out.data(), count);
        for (int i = 0; i < count; ++i)
            ASSERT_EQ(out[size_t(i)], mixedByHand(source[size_t(first[size_t(i)])],
                                                  source[size_t(second[size_t(i)])], weights[size_t(i)]))
                << "pixel " << i << " of " << count;
        EXPECT_EQ(out[n], 0xdeadbeef) << "written past the end";
    }
}

} // namespace
} // namespace vistrel::imageops::detail

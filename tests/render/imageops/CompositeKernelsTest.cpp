#include "Render/imageops/detail/CompositeKernels.h"
#include "Render/imageops/detail/PixelMath.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <vector>

namespace vistrel::imageops::detail {
namespace {

TEST(CompositeKernels, LaysEachTintOverItsPixelAsSourceOverDoes) {
    std::mt19937 random(11);
    // Premultiplied tints of a colour at every alpha, as a shadow's table holds them.
    std::array<uint32_t, 256> tint{};
    for (uint32_t a = 0; a < 256; ++a)
        tint[a] = a << 24 | (a * 200 / 255) << 16 | (a * 30 / 255) << 8 | a;
    for (const int count : {0, 1, 7, 8, 9, 33, 260}) {
        const auto n = size_t(count);
        std::vector<uint8_t> alpha(n);
        std::vector<uint32_t> pixels(n + 1, 0xdeadbeef);
        for (size_t i = 0; i < n; ++i) {
            alpha[i] = i % 4 == 0 ? uint8_t(i % 8 ? 255 : 0) : uint8_t(random());
            const uint32_t a = random() % 256; // premultiplied beneath too
            pixels[i] =
                a << 24 | (random() % (a + 1)) << 16 | (random() % (a + 1)) << 8 | (random() % (a + 1));
        }
        if (count > 1) pixels[1] = 0xffffffffu; // the largest products
        std::vector<uint32_t> expected(pixels);
        for (size_t i = 0; i < n; ++i)
            expected[i] = sourceOver(pixels[i], tint[alpha[i]]);
        sourceOverTinted(pixels.data(), alpha.data(), tint.data(), count);
        EXPECT_EQ(pixels, expected) << count << " pixels";
    }
}

} // namespace
} // namespace vistrel::imageops::detail

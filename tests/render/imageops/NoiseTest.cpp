#include "Render/imageops/Noise.h"

#include "tests/render/imageops/ImageTestSupport.h"

#include <gtest/gtest.h>

#include <array>

using namespace vistrel::imageops;
using namespace vistrel::imageops::testing;

TEST(Noise, DeterministicPerSeedAndPosition) {
    for (NoiseKind kind : {NoiseKind::Grey, NoiseKind::Colour}) {
        const QImage a = noiseImage(QSize(37, 23), 7, kind);
        EXPECT_EQ(a, noiseImage(QSize(37, 23), 7, kind));
        EXPECT_NE(a, noiseImage(QSize(37, 23), 8, kind));
        // A larger image of the same seed contains the smaller one.
        EXPECT_EQ(noiseImage(QSize(90, 40), 7, kind).copy(0, 0, 37, 23), a);
    }
}

TEST(Noise, OpaqueAndEvenlySpread) {
    const QImage grey = noiseImage(QSize(256, 256), 1, NoiseKind::Grey);
    const QImage colour = noiseImage(QSize(256, 256), 1, NoiseKind::Colour);
    std::array<int, 16> histogram{};
    bool colourDiffers = false;
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            ASSERT_EQ(alphaAt(grey, x, y), 255);
            ASSERT_EQ(alphaAt(colour, x, y), 255);
            const int level = redAt(grey, x, y);
            ASSERT_EQ(greenAt(grey, x, y), level);
            ASSERT_EQ(blueAt(grey, x, y), level);
            ++histogram[level / 16];
            colourDiffers |= redAt(colour, x, y) != greenAt(colour, x, y);
        }
    EXPECT_TRUE(colourDiffers);
    // 4096 expected per bucket; a fair source strays by a few percent at most.
    for (int count : histogram)
        EXPECT_NEAR(count, 4096, 300);
}

TEST(Noise, SizesOutsideTheLimitsGiveNoImage) {
    for (QSize size : {QSize(0, 10), QSize(10, -1), QSize(20000, 10), QSize(16000, 16000)})
        EXPECT_TRUE(noiseImage(size, 1).isNull()) << size.width() << "x" << size.height();
    EXPECT_EQ(noiseImage(QSize(1, 1), 1).size(), QSize(1, 1));
}

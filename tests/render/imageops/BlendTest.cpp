#include "Render/imageops/Blend.h"

#include "tests/render/imageops/ImageTestSupport.h"

#include <gtest/gtest.h>

#include <limits>

using namespace vistrel::imageops;
using namespace vistrel::imageops::testing;

namespace {

QImage pixel(QRgb premultiplied) {
    QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    image.setPixel(0, 0, premultiplied);
    return image;
}

} // namespace

TEST(BlendWithMask, TheMaskLuminanceWeighsForegroundAgainstBackground) {
    const QRgb front = qRgba(200, 0, 100, 255), back = qRgba(0, 40, 0, 80);
    const struct {
        QRgb mask;
        QRgb expected;
    } cases[] = {
        {qRgba(255, 255, 255, 255), front},
        {qRgba(0, 0, 0, 255), back},
        {qRgba(0, 0, 0, 0), back}, // transparent counts as black
        {qRgba(128, 128, 128, 255), qRgba(100, 20, 50, 168)},
        {qRgba(0, 255, 0, 255), qRgba(143, 11, 71, 205)}, // green alone weighs 0.715
        {qRgba(255, 0, 0, 255), qRgba(42, 32, 21, 117)},  // red alone 0.21
    };
    for (const auto& c : cases)
        EXPECT_EQ(pixelAt(blendWithMask(pixel(front), pixel(back), pixel(c.mask)), 0, 0), c.expected)
            << std::hex << c.mask;
}

TEST(BlendWithMask, SizesFollowTheBackground) {
    const QImage back = solid(QSize(4, 3), Qt::blue);
    const QImage front = solid(QSize(2, 2), Qt::red);
    const QImage mask = solid(QSize(3, 3), Qt::white);
    const QImage out = blendWithMask(front, back, mask);
    ASSERT_EQ(out.size(), back.size());
    EXPECT_EQ(pixelAt(out, 1, 1), qRgb(255, 0, 0));
    EXPECT_EQ(pixelAt(out, 2, 1), 0u);              // white mask, no foreground: transparent
    EXPECT_EQ(pixelAt(out, 3, 1), qRgb(0, 0, 255)); // no mask: background
    EXPECT_TRUE(blendWithMask(front, QImage(), mask).isNull());
}

TEST(Dissolve, MixesByTheFraction) {
    const QRgb from = qRgba(200, 100, 0, 255), to = qRgba(0, 0, 50, 50);
    const struct {
        double fraction;
        QRgb expected;
    } cases[] = {
        {0, from},
        {1, to},
        {0.5, qRgba(100, 50, 25, 153)},
        {0.25, qRgba(150, 75, 13, 204)},
        {std::numeric_limits<double>::quiet_NaN(), from},
        {-3, from},
        {7, to},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pixelAt(dissolve(pixel(from), pixel(to), c.fraction), 0, 0), c.expected) << c.fraction;

    // The result covers both images; each reads as transparent beyond its extent.
    const QImage wide = solid(QSize(4, 1), Qt::white), tall = solid(QSize(1, 3), Qt::black);
    const QImage mixed = dissolve(wide, tall, 0.5);
    ASSERT_EQ(mixed.size(), QSize(4, 3));
    EXPECT_EQ(pixelAt(mixed, 0, 0), qRgba(128, 128, 128, 255));
    EXPECT_EQ(pixelAt(mixed, 3, 0), qRgba(128, 128, 128, 128));
    EXPECT_EQ(pixelAt(mixed, 0, 2), qRgba(0, 0, 0, 128));
    EXPECT_EQ(pixelAt(mixed, 3, 2), 0u);
    EXPECT_TRUE(dissolve(QImage(), QImage(), 0.5).isNull());
}

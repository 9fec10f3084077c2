#include "Render/frame/Artwork.h"
#include "Render/frame/CursorThemePreview.h"

#include "tests/render/imageops/ImageTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace vistrel;
using namespace vistrel::imageops::testing;

TEST(CursorThemeArt, SizesAndHotspots) {
    Artwork art;
    // Hot spots in pixels from the top left at sizes 2 and 1.3: the canvas of 32 x 1.3 = 41.6
    // units is rounded up to 42 pixels and sits on the bottom edge, 0.4 pixels down.
    const struct {
        CursorTheme theme;
        QPointF atTwo;
        QPointF atOnePointThree;
    } cases[] = {
        {CursorTheme::vistrel, {6, 6}, {3.9, 4.3}},   {CursorTheme::classic, {6, 6}, {3.9, 4.3}},
        {CursorTheme::outline, {6, 6}, {3.9, 4.3}},   {CursorTheme::bold, {6, 6}, {3.9, 4.3}},
        {CursorTheme::dot, {26, 26}, {16.9, 17.3}},   {CursorTheme::hand, {22, 5}, {14.3, 3.65}},
        {CursorTheme::laser, {26, 26}, {16.9, 17.3}}, {CursorTheme::neon, {6, 6}, {3.9, 4.3}},
        {CursorTheme::retro, {6, 6}, {3.9, 4.3}},
    };
    for (const auto& c : cases) {
        const QString name = enumText(c.theme);
        const auto atTwo = art.themeCursor(c.theme, 2);
        ASSERT_TRUE(atTwo) << name.toStdString();
        EXPECT_EQ(atTwo->image.size(), QSize(52, 64)) << name.toStdString();
        EXPECT_EQ(atTwo->hotspot, c.atTwo) << name.toStdString();
        EXPECT_GT(alphaSum(atTwo->image), 0) << name.toStdString();

        const auto small = art.themeCursor(c.theme, 1.3);
        ASSERT_TRUE(small) << name.toStdString();
        EXPECT_EQ(small->image.size(), QSize(34, 42)) << name.toStdString();
        EXPECT_NEAR(small->hotspot.x(), c.atOnePointThree.x(), 1e-9) << name.toStdString();
        EXPECT_NEAR(small->hotspot.y(), c.atOnePointThree.y(), 1e-9) << name.toStdString();
    }
}

TEST(CursorThemeArt, HotspotSitsOnTheDrawnTip) {
    Artwork art;
    // Just inside the tip of the arrow themes, and at the centre of the round ones.
    for (CursorTheme theme :
         {CursorTheme::classic, CursorTheme::bold, CursorTheme::dot, CursorTheme::laser}) {
        const auto cursor = art.themeCursor(theme, 3);
        ASSERT_TRUE(cursor);
        const QPoint probe = (cursor->hotspot + QPointF(1.5, 3)).toPoint();
        EXPECT_GT(alphaAt(cursor->image, probe.x(), probe.y()), 200) << enumText(theme).toStdString();
    }
}

TEST(CursorThemeArt, RefusesSystemThemeAndOddSizes) {
    Artwork art;
    for (double size : {2.0, 0.5})
        EXPECT_FALSE(art.themeCursor(CursorTheme::system, size));
    for (double size : {64.0, 100.0, 0.0, -1.0, std::numeric_limits<double>::quiet_NaN()})
        EXPECT_FALSE(art.themeCursor(CursorTheme::classic, size)) << size;
    EXPECT_TRUE(art.themeCursor(CursorTheme::classic, 63.9));
}

TEST(CursorThemePreview, PreviewSizesAndHardPixelEdges) {
    const auto retro = CursorThemePreview::image(CursorTheme::retro, 2);
    ASSERT_TRUE(retro);
    EXPECT_EQ(retro->size(), QSize(52, 64));
    for (int y = 0; y < retro->height(); ++y)
        for (int x = 0; x < retro->width(); ++x)
            ASSERT_TRUE(alphaAt(*retro, x, y) % 255 == 0) << x << "," << y;
    EXPECT_EQ(CursorThemePreview::image(CursorTheme::hand, 1.5)->size(), QSize(39, 48));
    EXPECT_FALSE(CursorThemePreview::image(CursorTheme::retro, 0.03)); // less than one pixel wide
    EXPECT_FALSE(CursorThemePreview::image(CursorTheme::system, 2));
    EXPECT_FALSE(CursorThemePreview::image(CursorTheme::retro, std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(CursorThemePreview::image(CursorTheme::retro, 1e4)); // far beyond any bitmap budget
}

TEST(SparkArt, FramesAndKeys) {
    Artwork art;
    const RGBAColor primary = RGBAColor::coral(), secondary = RGBAColor::violet();
    const auto first = art.spark(0, primary, secondary);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->size(), QSize(192, 192));
    EXPECT_EQ(art.spark(0.04, primary, secondary)->cacheKey(), first->cacheKey());
    const auto last = art.spark(0.999, primary, secondary);
    ASSERT_TRUE(last);
    EXPECT_NE(last->cacheKey(), first->cacheKey());
    for (double p : {1.0, -0.01, std::numeric_limits<double>::quiet_NaN()})
        EXPECT_FALSE(art.spark(p, primary, secondary));

    // An alpha the drawing ignores still makes its own entry.
    const auto translucent = art.spark(0, RGBAColor{primary.r, primary.g, primary.b, 0.5}, secondary);
    ASSERT_TRUE(translucent);
    EXPECT_NE(translucent->cacheKey(), first->cacheKey());
    EXPECT_EQ(*translucent, *first);
}

TEST(SparkArt, FlashRingAndFade) {
    Artwork art;
    const auto first = art.spark(0, RGBAColor::coral(), RGBAColor::violet());
    const auto seventh = art.spark(7.0 / 24, RGBAColor::coral(), RGBAColor::violet());
    ASSERT_TRUE(first && seventh);
    // Frame 0 has the flash at the centre and its ring about 23 pixels out.
    EXPECT_GT(alphaAt(*first, 96, 96), 200);
    EXPECT_GT(alphaAt(*first, 96 + 23, 96), 100);
    EXPECT_LT(alphaAt(*first, 96 + 30, 96), 10);
    // From frame 7 on the flash is gone.
    EXPECT_EQ(alphaAt(*seventh, 96, 96), 0);
}

#include "Render/frame/Artwork.h"
#include "Render/frame/TextHelpers.h"

#include "tests/render/imageops/ImageTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace vistrel;
using namespace vistrel::imageops::testing;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

long long alphaIn(const QImage& image, QRect area) {
    long long sum = 0;
    area &= image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            sum += alphaAt(image, x, y);
    return sum;
}

Artwork::Pill pillOf(const QString& text, double fontSize) {
    Artwork::Pill pill;
    pill.text = text;
    pill.fontSize = fontSize;
    return pill;
}

} // namespace

TEST(Artwork, QuantizedScaleSteps) {
    const struct {
        double scale, q;
    } cases[] = {{0.5, 1},  {1, 1},  {1.001, 1}, {1.2, std::sqrt(2.0)},   {1.5, 2}, {2, 2}, {3, 4},
                 {kNaN, 1}, {-3, 1}, {12, 16},   {1e9, Artwork::kMaxZoom}};
    for (const auto& c : cases)
        EXPECT_NEAR(Artwork::quantizedScale(c.scale), c.q, 1e-12) << c.scale;
}

TEST(Artwork, EmptyPillIsPaddingOnly) {
    Artwork art;
    Artwork::Pill pill = pillOf("", 20);
    pill.maxWidth = 400;
    pill.background = RGBAColor{0, 0, 1, 1};
    const auto image = art.pill(pill);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), QSize(32, 18)); // 1.6 x 20 by 0.9 x 20
    // Corners of radius min(0.9 x 20, 9) = 9 leave the corner pixel clear.
    EXPECT_EQ(alphaAt(*image, 0, 0), 0);
    EXPECT_EQ(pixelAt(*image, 16, 9), qRgba(0, 0, 255, 255));

    pill.background.reset();
    const auto bare = art.pill(pill);
    ASSERT_TRUE(bare);
    EXPECT_EQ(alphaSum(*bare), 0); // no fill without a background
}

TEST(Artwork, PillWrapsIntoLinesOfFixedPitch) {
    Artwork art;
    Artwork::Pill pill = pillOf("several short words that cannot share one narrow line", 20);
    const auto one = art.pill(pill);
    pill.maxWidth = 1.6 * 20 + 120;
    const auto wrapped = art.pill(pill);
    ASSERT_TRUE(one && wrapped);
    EXPECT_EQ(one->height(), int(std::ceil(1.28 * 20 + 0.9 * 20)));
    const int lines = int(std::lround((wrapped->height() - 0.9 * 20) / (1.28 * 20)));
    EXPECT_GE(lines, 3);
    EXPECT_EQ(wrapped->height(), int(std::ceil(lines * 1.28 * 20 + 0.9 * 20)));
    EXPECT_LE(wrapped->width(), pill.maxWidth + 1);
    EXPECT_GT(alphaSum(*wrapped), 0);
}

TEST(Artwork, PillDrawsAtItsMeasuredSize) {
    const double unlimited = std::numeric_limits<double>::infinity();
    const struct {
        QString text;
        double fontSize, weight, maxWidth;
    } cases[] = {
        {"Save", 24, 0, unlimited},
        {"Ctrl + Shift + S", 30, 0.4, unlimited},
        {"Click the blue button in the toolbar to open the export settings and pick a format", 36, 0.3, 900},
        {"Ünïcödé wörds — and a long-long-long-long-long-word", 20, -0.4, 260},
        {"漢字のキャプション", 40, 0.23, unlimited},
    };
    Artwork art;
    for (const auto& c : cases) {
        Artwork::Pill pill = pillOf(c.text, c.fontSize);
        pill.weight = c.weight;
        pill.maxWidth = c.maxWidth;
        pill.background = RGBAColor::ink();
        const auto image = art.pill(pill);
        ASSERT_TRUE(image) << c.text.toStdString();
        EXPECT_EQ(image->size(), pillSize(c.text, c.fontSize, c.weight, c.maxWidth)) << c.text.toStdString();
    }
}

TEST(Artwork, PillHighlightColourIsPartOfTheDrawing) {
    Artwork art;
    Artwork::Pill pill = pillOf("press save now", 24);
    pill.background = RGBAColor::ink();
    const auto plain = art.pill(pill);
    pill.highlight = Artwork::Highlight{"save", RGBAColor{1, 0, 0, 1}};
    const auto red = art.pill(pill);
    pill.highlight = Artwork::Highlight{"save", RGBAColor{0, 1, 0, 1}};
    const auto green = art.pill(pill);
    pill.highlight = Artwork::Highlight{"absent", RGBAColor{0, 1, 0, 1}};
    const auto absent = art.pill(pill);
    ASSERT_TRUE(plain && red && green && absent);
    EXPECT_GT(maxDifference(*red, *green), 100);
    EXPECT_GT(maxDifference(*plain, *red), 100);
    EXPECT_EQ(*absent, *plain); // a word the line lacks leaves it in the text colour
}

TEST(Artwork, PillRefusesBadAndOversizedFonts) {
    Artwork art;
    for (double size : {0.0, -4.0, kNaN, std::numeric_limits<double>::infinity(), 1e5})
        EXPECT_FALSE(art.pill(pillOf("Wide", size))) << size;
    EXPECT_EQ(art.cache().count(), 0);
}

TEST(Artwork, DefaultPointerSizeHotspotAndCap) {
    Artwork art;
    const auto pointer = art.cursor(2);
    ASSERT_TRUE(pointer);
    EXPECT_EQ(pointer->image.size(), QSize(40, 56));
    EXPECT_EQ(pointer->hotspot, QPointF(4, 4));
    EXPECT_GT(alphaAt(pointer->image, 5, 6), 200); // just inside the tip
    EXPECT_EQ(art.cursor(1.3)->image.size(), QSize(26, 37));
    for (double scale : {0.0, -1.0, kNaN, 1000.0})
        EXPECT_FALSE(art.cursor(scale)) << scale;
}

TEST(Artwork, RingsShareWholePixelDiameters) {
    Artwork art;
    const auto a = art.ring(false, 99.6, RGBAColor::white);
    const auto b = art.ring(false, 99.2, RGBAColor::white);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->cacheKey(), b->cacheKey());
    EXPECT_EQ(a->size(), QSize(99, 99));
    EXPECT_EQ(alphaAt(*a, 49, 49), 0);                                        // a ring is open
    EXPECT_EQ(alphaAt(*art.ring(true, 99.6, RGBAColor::white), 49, 49), 255); // a disc is not
    for (double d : {0.0, -5.0, kNaN, 1e5})
        EXPECT_FALSE(art.ring(true, d, RGBAColor::white)) << d;
}

TEST(Artwork, ArrowToItsOwnStartPointsRight) {
    Artwork art;
    const auto arrow = art.arrow({100, 50}, {100, 50}, RGBAColor::white, 2, 1);
    ASSERT_TRUE(arrow);
    EXPECT_EQ(arrow->image.size(), QSize(20, 20)); // ten line widths
    // The tail sits at the image centre, which lands on the start point.
    EXPECT_EQ(arrow->transform.map(QPointF(10, 10)), QPointF(100, 50));
    EXPECT_GT(alphaIn(arrow->image, QRect(0, 0, 10, 20)), 1000);
    EXPECT_EQ(alphaIn(arrow->image, QRect(12, 0, 8, 20)), 0);
}

TEST(Artwork, ArrowLineWidthAndZoomSteps) {
    Artwork art;
    // A hair-thin arrow is drawn a quarter pixel wide: 2.5 pixels, so 3.
    EXPECT_EQ(art.arrow({0, 0}, {0, 0}, RGBAColor::white, 0.01, 1)->image.size(), QSize(3, 3));
    const struct {
        double scale, q;
    } cases[] = {{1.0, 1}, {1.2, std::sqrt(2.0)}, {1.5, 2}, {3, 4}, {1000, Artwork::kMaxZoom}};
    for (const auto& c : cases) {
        const auto arrow = art.arrow({10, 10}, {10 + 50 * c.scale, 10}, RGBAColor::white, 2, c.scale);
        ASSERT_TRUE(arrow) << c.scale;
        EXPECT_NEAR(arrow->transform.m11(), c.scale / c.q, 1e-9) << c.scale;
        const double dx = std::round(50 * c.q), width = std::max(0.25, std::round(c.q * 2 * 4) / 4);
        EXPECT_EQ(arrow->image.width(), int(std::ceil(dx + 10 * width))) << c.scale;
        // The tip lands on the end point, within one pixel of the drawing.
        EXPECT_NEAR(arrow->transform.map(QPointF(dx + 5 * width, 0)).x(), 10 + 50 * c.scale, c.scale / c.q)
            << c.scale;
    }
}

TEST(Artwork, ArrowAndBoxRefuseBadInput) {
    Artwork art;
    EXPECT_FALSE(art.arrow({kNaN, 0}, {1, 1}, RGBAColor::white, 2, 1));
    EXPECT_FALSE(art.arrow({0, 0}, {1, 1}, RGBAColor::white, 0, 1));
    EXPECT_FALSE(art.arrow({0, 0}, {1, 1}, RGBAColor::white, 2, -1));
    EXPECT_FALSE(art.arrow({0, 0}, {1e8, 0}, RGBAColor::white, 2, 1)); // 64 million pixels or more
    EXPECT_FALSE(art.box({10, 10}, RGBAColor::white, -1, 0, 1));
    EXPECT_FALSE(art.box({-10, 10}, RGBAColor::white, 1, 0, 1));
    EXPECT_FALSE(art.box({10, 10}, RGBAColor::white, 1, kNaN, 1));
    EXPECT_FALSE(art.box({1e5, 1e5}, RGBAColor::white, 1, 0, 1));
}

TEST(Artwork, BoxSizesAndScaling) {
    Artwork art;
    const auto plain = art.box({40, 20}, RGBAColor::white, 2, 4, 1);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->image.size(), QSize(44, 24));
    EXPECT_TRUE(plain->transform.isIdentity());
    EXPECT_GT(alphaAt(plain->image, 20, 2), 200); // the top edge, one line width in
    EXPECT_EQ(alphaAt(plain->image, 20, 12), 0);  // outlined, not filled

    // At zoom 1.5 it is drawn at 2 and scaled by 0.75; a line width may round to nothing.
    const auto zoomed = art.box({40, 20}, RGBAColor::white, 0.05, 4, 1.5);
    ASSERT_TRUE(zoomed);
    EXPECT_EQ(zoomed->image.size(), QSize(53, 27));
    EXPECT_NEAR(zoomed->transform.m11(), 0.75, 1e-12);
    // A negative corner radius draws square corners rather than failing.
    EXPECT_TRUE(art.box({40, 20}, RGBAColor::white, 2, -8, 1));
}

TEST(Artwork, FadeMultipliesAlpha) {
    const QImage image = solid(QSize(4, 4), QColor(200, 100, 50, 255));
    EXPECT_EQ(Artwork::fade(image, 1).cacheKey(), image.cacheKey());
    EXPECT_EQ(Artwork::fade(image, 2).cacheKey(), image.cacheKey());
    EXPECT_EQ(Artwork::fade(image, kNaN).cacheKey(), image.cacheKey());
    EXPECT_EQ(alphaSum(Artwork::fade(image, 0)), 0);
    EXPECT_EQ(alphaSum(Artwork::fade(image, -1)), 0);
    const QImage half = Artwork::fade(image, 0.5);
    EXPECT_EQ(pixelAt(half, 1, 1), qRgba(100, 50, 25, 128));
    EXPECT_EQ(pixelAt(image, 1, 1), qRgba(200, 100, 50, 255)); // the original is untouched
}

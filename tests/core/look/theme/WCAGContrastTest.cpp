#include "VistrelCore/look/theme/WCAGContrast.h"

#include <gtest/gtest.h>

using namespace vistrel;

TEST(WCAGContrast, RatioRunsFromOneToTwentyOneInEitherOrder) {
    const RGBAColor grey{0.5, 0.5, 0.5, 1};
    const RGBAColor translucentWhite{1, 1, 1, 0};
    const struct {
        RGBAColor a, b;
        double ratio;
    } cases[] = {
        {RGBAColor::white, RGBAColor::black, 21},
        {RGBAColor::black, RGBAColor::black, 1},
        {grey, grey, 1},
        {translucentWhite, RGBAColor::black, 21}, // alphas are not consulted
        {RGBAColor::parse("#767676"), RGBAColor::white, 4.54},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(WCAGContrast::ratio(c.a, c.b), c.ratio, 0.005) << c.a.hexString().toStdString();
        EXPECT_DOUBLE_EQ(WCAGContrast::ratio(c.a, c.b), WCAGContrast::ratio(c.b, c.a));
    }
}

TEST(WCAGContrast, LuminanceUsesTheGuidelineCurve) {
    EXPECT_DOUBLE_EQ(WCAGContrast::luminance(0, 0, 0), 0);
    EXPECT_DOUBLE_EQ(WCAGContrast::luminance(1, 1, 1), 1);
    // The linear segment ends at 0.03928 inclusive.
    EXPECT_DOUBLE_EQ(WCAGContrast::luminance(0.03928, 0, 0), 0.2126 * 0.03928 / 12.92);
    EXPECT_DOUBLE_EQ(WCAGContrast::luminance(0, 0.5, 0), 0.7152 * std::pow(0.555 / 1.055, 2.4));
    EXPECT_DOUBLE_EQ(WCAGContrast::luminance(0, 0, 1), 0.0722);
}

TEST(WCAGContrast, CompositingLaysTheColourOverTheBackground) {
    const RGBAColor red{1, 0, 0, 0.2};
    const RGBAColor blue{0, 0, 1, 0.3};
    EXPECT_EQ(WCAGContrast::composite(red, 0.25, blue), (RGBAColor{0.25, 0, 0.75, 1}));
    // The hex form multiplies in the text's own alpha ("80" is 128/255).
    const RGBAColor half = WCAGContrast::composite(QStringLiteral("#FFFFFF80"), 1, RGBAColor::black);
    EXPECT_DOUBLE_EQ(half.r, 128.0 / 255);
    EXPECT_EQ(half.a, 1);
    EXPECT_EQ(WCAGContrast::composite(QStringLiteral("#FF0000"), 0.5, RGBAColor::white),
              (RGBAColor{1, 0.5, 0.5, 1}));
}

TEST(WCAGContrast, TokensAreMeasuredAsSeenOnScreen) {
    const struct {
        const char* foreground;
        const char* background;
        double opacity;
        double ratio;
    } cases[] = {
        {"#FFFFFF", "#000000", 0.5, 5.28},
        {"#ECEBF6", "#0E1020", 1, 15.97},
        {"#9EA1BA", "#0E1020", 1, 7.42},
        {"#8386A5", "#0E1020", 1, 5.31},
        // A translucent window shows black behind it.
        {"#FFFFFFD9", "#FFFFFF05", 1, 14.54},
        {"#FFFFFF", "#FFFFFF00", 1, 21},
        // Text without hex digits reads as black; eight characters of it as transparent black.
        {"white", "#FFFFFF", 1, 21},
        {"#FFFFFF", "xxxxxxxx", 1, 21},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(WCAGContrast::ratio(QString::fromLatin1(c.foreground), QString::fromLatin1(c.background),
                                        c.opacity),
                    c.ratio, 0.005)
            << c.foreground << " on " << c.background;
}

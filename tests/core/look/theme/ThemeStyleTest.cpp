#include "VistrelCore/look/theme/ThemeStyle.h"
#include "VistrelCore/look/theme/GlassBackdrop.h"

#include <gtest/gtest.h>

using namespace vistrel;
using Font = ThemeStyle::FontFamily;
using Reactor = ThemeStyle::ReactorLook;

TEST(ThemeStyle, EachThemeHasItsOwnShapeAndType) {
    const struct {
        AppTheme theme;
        const ThemeStyle& constant;
        double radiusScale, outlineWidth, hardShadow;
        Font displayFont, labelFont;
        double labelTracking;
        bool usesMaterial, rainbowStripe;
        Reactor reactor;
    } cases[] = {
        {AppTheme::midnight, ThemeStyle::midnight(), 1.0, 1.0, 0, Font::system, Font::condensed, 1.6, false,
         false, Reactor::glow},
        {AppTheme::mono, ThemeStyle::mono(), 0.4, 1.0, 0, Font::system, Font::mono, 1.2, false, false,
         Reactor::rings},
        {AppTheme::retro, ThemeStyle::retro(), 0.28, 2.0, 3.0, Font::pixel, Font::pixel, 0.8, false, true,
         Reactor::rainbow},
        {AppTheme::glass, ThemeStyle::glass(), 1.4, 1.0, 0, Font::system, Font::system, 0.8, true, false,
         Reactor::frosted},
    };
    for (const auto& c : cases) {
        const ThemeStyle style = ThemeStyle::style(c.theme, false);
        EXPECT_EQ(style, c.constant);
        EXPECT_EQ(style.radiusScale, c.radiusScale);
        EXPECT_EQ(style.minRadius, 2.0);
        EXPECT_EQ(style.outlineWidth, c.outlineWidth);
        EXPECT_EQ(style.hardShadow, c.hardShadow);
        EXPECT_EQ(style.displayFont, c.displayFont);
        EXPECT_EQ(style.labelFont, c.labelFont);
        EXPECT_EQ(style.monoFont, Font::mono);
        EXPECT_EQ(style.labelTracking, c.labelTracking);
        EXPECT_EQ(style.usesMaterial, c.usesMaterial);
        EXPECT_EQ(style.rainbowStripe, c.rainbowStripe);
        EXPECT_EQ(style.reactor, c.reactor);
        EXPECT_EQ(style.backdropTint, c.theme == AppTheme::glass ? "#120F24" : "#000000");
        EXPECT_EQ(style.backdropTintOpacity, c.theme == AppTheme::glass ? 0.8 : 0.0);

        // High contrast deepens only the glass backdrop.
        ThemeStyle expectedHighContrast = style;
        if (c.theme == AppTheme::glass) expectedHighContrast.backdropTintOpacity = 0.9;
        EXPECT_EQ(ThemeStyle::style(c.theme, true), expectedHighContrast);
    }
    EXPECT_EQ(ThemeStyle::glass().backdropTintOpacity, GlassBackdrop::opacity);
}

TEST(ThemeStyle, RadiusIsScaledRoundedAndAtLeastTheMinimum) {
    const struct {
        double base;
        double midnight, mono, retro, glass;
    } cases[] = {
        {10, 10, 4, 3, 14}, {1, 2, 2, 2, 2},      {0, 2, 2, 2, 2},
        {1.25, 2, 2, 2, 2}, {12.5, 13, 5, 4, 18}, // halves round away from zero: 12.5, 5.0, 3.5, 17.5
        {-8, 2, 2, 2, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ThemeStyle::midnight().radius(c.base), c.midnight) << c.base;
        EXPECT_EQ(ThemeStyle::mono().radius(c.base), c.mono) << c.base;
        EXPECT_EQ(ThemeStyle::retro().radius(c.base), c.retro) << c.base;
        EXPECT_EQ(ThemeStyle::glass().radius(c.base), c.glass) << c.base;
    }
}

#include "Vistrel/design/theme/TopBarStyles.h"
#include "Vistrel/design/theme/VColor.h"
#include "Vistrel/studio/topbar/EditorTitle.h"
#include "Vistrel/studio/topbar/ExportSplitButton.h"

#include "VistrelCore/look/theme/ThemeOptions.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using namespace TopBarStyles;

ResolvedTheme themed(AppTheme app) {
    ThemeOptions options;
    options.theme = app;
    return ResolvedTheme(options, false);
}

QColor color(const ResolvedTheme& theme, const VColor& c) {
    return c.color(theme.palette);
}

TEST(TopBarStylesTest, ButtonsFollowTheirVariantAndState) {
    const ResolvedTheme theme = themed(AppTheme::midnight);
    const Look disabledGhost =
        button(theme, {.ghost = true, .iconOnly = true}, {.enabled = false, .hovered = true});
    EXPECT_EQ(disabledGhost.foreground, color(theme, VColor::muted))
        << "a disabled ghost stays muted under the pointer";
    EXPECT_EQ(disabledGhost.fill.alpha(), 0);
    EXPECT_EQ(disabledGhost.opacity, 0.4);

    const Look disabledPlain = button(theme, {}, {.enabled = false, .hovered = true});
    EXPECT_EQ(disabledPlain.fill, color(theme, VColor::card2))
        << "a plain button shows its hover even when disabled";
    EXPECT_EQ(disabledPlain.opacity, 0.4);
    EXPECT_TRUE(disabledPlain.border.has_value());
    EXPECT_FALSE(button(theme, {.ghost = true}, {}).border.has_value());
    EXPECT_FALSE(button(theme, {.selected = true}, {}).border.has_value());
    EXPECT_EQ(button(theme, {}, {.pressed = true}).opacity, 0.8);

    const ResolvedTheme retro = themed(AppTheme::retro);
    const Look retroSelected = button(retro, {.selected = true, .grouped = true}, {});
    EXPECT_EQ(retroSelected.fill, color(retro, VColor::text));
    EXPECT_EQ(retroSelected.foreground, color(retro, VColor::window));
    const Look midnightSelected = button(theme, {.selected = true, .grouped = true}, {});
    EXPECT_EQ(midnightSelected.fill, color(theme, VColor::violet));
    EXPECT_EQ(midnightSelected.foreground, color(theme, VColor::onViolet));
    EXPECT_EQ(buttonSize({.grouped = true}), 30);
    EXPECT_EQ(buttonSize({}), 32);
}

TEST(TopBarStylesTest, TabsDimOnlyWhilePressedAndChipsAreCapsulesOutsideTheMonoLook) {
    const ResolvedTheme theme = themed(AppTheme::glass);
    EXPECT_EQ(versionTab(theme, false, {.enabled = false}).opacity, 1) << "no disabled look of its own";
    EXPECT_EQ(versionTab(theme, true, {.pressed = true}).opacity, 0.85);
    EXPECT_EQ(chip(theme, {}).radius, 13);
    EXPECT_EQ(chip(themed(AppTheme::retro), {}).radius, radius(themed(AppTheme::retro), 9));
    EXPECT_EQ(chip(theme, {.enabled = false}).opacity, 0.45);
    EXPECT_TRUE(addVersion(theme, {}).dashedBorder);
}

TEST(TopBarStylesTest, FormatGlyphsKeepTheirShapeWithinBounds) {
    const struct {
        AspectRatio format;
        double aspect;
        QSizeF size;
    } cases[] = {{AspectRatio::r16x9, 1, {17, 10}},    {AspectRatio::r9x16, 1, {7.3125, 13}},
                 {AspectRatio::r1x1, 1, {10, 10}},     {AspectRatio::r4x5, 1, {10.4, 13}},
                 {AspectRatio::source, 4.0, {17, 10}}, {AspectRatio::source, 0.25, {6, 13}},
                 {AspectRatio::source, 1.0, {10, 10}}, {AspectRatio::source, std::nan(""), {10, 10}}};
    for (const auto& c : cases)
        EXPECT_EQ(formatGlyphSize(c.format, c.aspect), c.size) << enumText(c.format).toStdString();
    EXPECT_NEAR(formatGlyphSize(AspectRatio::r4x3, 1).width(), 40.0 / 3.0, 1e-9);
    for (const ResolvedTheme& theme : ResolvedTheme::allVariants())
        EXPECT_LE(formatGlyphRadius(theme), 3);
}

TEST(TopBarStylesTest, ExportBorderFollowsTheHardShadowAndOnlyMidnightGlows) {
    for (const ResolvedTheme& theme : ResolvedTheme::allVariants()) {
        EXPECT_EQ(ExportSplitButton::borderWidth(theme),
                  theme.style.hardShadow > 0 ? theme.style.outlineWidth : 0);
        EXPECT_EQ(ExportSplitButton::glows(theme), theme.theme() == AppTheme::midnight);
    }
}

TEST(TopBarStylesTest, TheTitleDotIsTextInTheMonoLookAndFaintWhenReadOnly) {
    using State = EditorTitle::SaveState;
    const ResolvedTheme retro = themed(AppTheme::retro);
    for (State state : {State::saved, State::saving, State::failed})
        EXPECT_EQ(EditorTitle::dotColor(retro, state), color(retro, VColor::text));
    EXPECT_EQ(EditorTitle::dotColor(retro, State::readOnly), color(retro, VColor::faint));
    const ResolvedTheme midnight = themed(AppTheme::midnight);
    EXPECT_EQ(EditorTitle::dotColor(midnight, State::saved), color(midnight, VColor::green));
    EXPECT_EQ(EditorTitle::dotColor(midnight, State::saving), color(midnight, VColor::gold));
    EXPECT_EQ(EditorTitle::dotColor(midnight, State::failed), color(midnight, VColor::coral));
}

} // namespace
} // namespace vistrel

#include "PaletteTokens.h"

#include "VistrelCore/look/theme/ResolvedTheme.h"
#include "VistrelCore/look/theme/ThemeOptions.h"
#include "VistrelCore/look/theme/ThemePalette.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

using namespace vistrel;
using vistrel::testing::differingTokens;
using vistrel::testing::paletteTokens;

namespace {

struct NamedPalette {
    const char* name;
    const ThemePalette& base;
    const ThemePalette& highContrast;
};

std::vector<NamedPalette> allPalettes() {
    return {
        {"midnight", ThemePalette::midnight(), ThemePalette::midnightHighContrast()},
        {"mono black", ThemePalette::monoBlack(), ThemePalette::monoBlackHighContrast()},
        {"mono white", ThemePalette::monoWhite(), ThemePalette::monoWhiteHighContrast()},
        {"retro", ThemePalette::retro(), ThemePalette::retroHighContrast()},
        {"glass", ThemePalette::glass(), ThemePalette::glassHighContrast()},
    };
}

ThemeOptions optionsOf(AppTheme theme, ThemeAccent accent = ThemeAccent::gold,
                       ThemeAccent glassAccent = ThemeAccent::white, MonoStyle monoStyle = MonoStyle::black) {
    ThemeOptions options;
    options.theme = theme;
    options.accent = accent;
    options.glassAccent = glassAccent;
    options.monoStyle = monoStyle;
    return options;
}

} // namespace

TEST(ThemePalette, EveryPaletteFillsAllThirtyNineTokens) {
    ASSERT_EQ(paletteTokens().size(), 39u);
    const QRegularExpression hexForm(QStringLiteral("^#[0-9A-F]{6}([0-9A-F]{2})?$"));
    for (const NamedPalette& palette : allPalettes()) {
        for (const ThemePalette* p : {&palette.base, &palette.highContrast}) {
            int colours = 0, opacities = 0, flags = 0;
            for (const auto& token : paletteTokens()) {
                if (const auto* colour = std::get_if<QString ThemePalette::*>(&token.field)) {
                    ++colours;
                    EXPECT_TRUE(hexForm.match(p->**colour).hasMatch()) << palette.name << " " << token.name;
                } else if (const auto* opacity = std::get_if<double ThemePalette::*>(&token.field)) {
                    ++opacities;
                    EXPECT_GT(p->**opacity, 0) << palette.name << " " << token.name;
                    EXPECT_LE(p->**opacity, 1) << palette.name << " " << token.name;
                } else {
                    ++flags;
                }
            }
            EXPECT_EQ(colours, 29);
            EXPECT_EQ(opacities, 8);
            EXPECT_EQ(flags, 2);
        }
    }
}

TEST(ThemePalette, BasePalettesAreDistinct) {
    const auto palettes = allPalettes();
    for (std::size_t i = 0; i < palettes.size(); ++i)
        for (std::size_t j = i + 1; j < palettes.size(); ++j)
            EXPECT_GE(differingTokens(palettes[i].base, palettes[j].base).size(), 20)
                << palettes[i].name << " vs " << palettes[j].name;

    const struct {
        const ThemePalette& palette;
        bool isDark;
        bool monochrome;
        const char* window;
        const char* text;
    } grounds[] = {
        {ThemePalette::midnight(), true, false, "#0E1020", "#ECEBF6"},
        {ThemePalette::monoBlack(), true, true, "#000000", "#FFFFFF"},
        {ThemePalette::monoWhite(), false, true, "#FFFFFF", "#000000"},
        {ThemePalette::retro(), false, false, "#EFE6CF", "#2B2420"},
        {ThemePalette::glass(), true, false, "#FFFFFF05", "#FFFFFF"},
    };
    for (const auto& g : grounds) {
        EXPECT_EQ(g.palette.isDark, g.isDark) << g.window;
        EXPECT_EQ(g.palette.monochrome, g.monochrome) << g.window;
        EXPECT_EQ(g.palette.window, g.window);
        EXPECT_EQ(g.palette.text, g.text);
    }
}

TEST(ThemePalette, HighContrastChangesOnlyTextLinesAndAccentLikeTokens) {
    const struct {
        const ThemePalette& base;
        const ThemePalette& highContrast;
        QStringList changed;
    } cases[] = {
        {ThemePalette::midnight(),
         ThemePalette::midnightHighContrast(),
         {"muted", "faint", "violet", "onViolet", "lineOpacity", "lineStrongOpacity", "lineWarmOpacity",
          "hudMutedOpacity"}},
        {ThemePalette::monoBlack(),
         ThemePalette::monoBlackHighContrast(),
         {"muted", "faint", "lineOpacity", "lineStrongOpacity", "lineWarmOpacity", "hudMutedOpacity"}},
        {ThemePalette::monoWhite(),
         ThemePalette::monoWhiteHighContrast(),
         {"muted", "faint", "lineOpacity", "lineStrongOpacity", "lineWarmOpacity", "hudMutedOpacity"}},
        {ThemePalette::retro(),
         ThemePalette::retroHighContrast(),
         {"muted", "faint", "gold", "coral", "hudMutedOpacity"}},
        {ThemePalette::glass(),
         ThemePalette::glassHighContrast(),
         {"muted", "faint", "lineOpacity", "lineStrongOpacity", "lineWarmOpacity", "hudGlassOpacity",
          "hudMutedOpacity"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(differingTokens(c.base, c.highContrast), c.changed) << c.base.window.toStdString();
}

TEST(ThemePalette, PresetAppliesTheAccentOfMidnightAndGlassOnly) {
    const struct {
        const char* label;
        ThemeOptions options;
        bool highContrast;
        const ThemePalette& palette;
        const char* gold;
        const char* onGold;
    } cases[] = {
        {"midnight violet", optionsOf(AppTheme::midnight, ThemeAccent::violet), false,
         ThemePalette::midnight(), "#A78BFF", "#170C3A"},
        {"midnight white as gold", optionsOf(AppTheme::midnight, ThemeAccent::white), false,
         ThemePalette::midnight(), "#FFC24B", "#241604"},
        {"midnight mint hc", optionsOf(AppTheme::midnight, ThemeAccent::mint), true,
         ThemePalette::midnightHighContrast(), "#4FD1A1", "#052A1D"},
        {"glass gold", optionsOf(AppTheme::glass, ThemeAccent::mint, ThemeAccent::gold), false,
         ThemePalette::glass(), "#FFE2A6", "#241604"},
        {"glass white", optionsOf(AppTheme::glass), false, ThemePalette::glass(), "#FFFFFF", "#3A2470"},
        {"glass coral hc", optionsOf(AppTheme::glass, ThemeAccent::gold, ThemeAccent::coral), true,
         ThemePalette::glassHighContrast(), "#FFD3DB", "#2A0712"},
        {"mono violet", optionsOf(AppTheme::mono, ThemeAccent::violet, ThemeAccent::mint), false,
         ThemePalette::monoBlack(), "#FFFFFF", "#000000"},
        {"mono white hc", optionsOf(AppTheme::mono, ThemeAccent::coral, ThemeAccent::mint, MonoStyle::white),
         true, ThemePalette::monoWhiteHighContrast(), "#000000", "#FFFFFF"},
        {"retro hc", optionsOf(AppTheme::retro, ThemeAccent::violet, ThemeAccent::coral, MonoStyle::white),
         true, ThemePalette::retroHighContrast(), "#922620", "#FFFAF0"},
    };
    for (const auto& c : cases) {
        ThemePalette expected = c.palette;
        expected.gold = c.gold;
        expected.onGold = c.onGold;
        const ThemePalette palette = ThemePalette::preset(c.options, c.highContrast);
        EXPECT_EQ(palette, expected) << c.label << ": "
                                     << differingTokens(palette, expected).join(", ").toStdString();
    }
}

TEST(ThemePalette, HighContrastValues) {
    const ThemePalette midnightHc =
        ThemePalette::preset(optionsOf(AppTheme::midnight, ThemeAccent::mint), true);
    EXPECT_EQ(midnightHc.violet, "#A78BFF");
    EXPECT_EQ(midnightHc.onViolet, "#170C3A");
    const ThemePalette retroHc = ThemePalette::preset(optionsOf(AppTheme::retro), true);
    EXPECT_EQ(retroHc.coral, "#8A251F");
    const ThemePalette monoWhiteHc = ThemePalette::preset(
        optionsOf(AppTheme::mono, ThemeAccent::gold, ThemeAccent::white, MonoStyle::white), true);
    EXPECT_EQ(monoWhiteHc.muted, "#222222");
    EXPECT_EQ(monoWhiteHc.faint, "#444444");
    EXPECT_EQ(monoWhiteHc.lineOpacity, 0.4);
    EXPECT_EQ(monoWhiteHc.lineStrongOpacity, 0.8);
    EXPECT_EQ(monoWhiteHc.lineWarmOpacity, 0.6);
    EXPECT_EQ(monoWhiteHc.hudMutedOpacity, 0.85);
}

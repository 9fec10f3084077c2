#include "VistrelCore/look/theme/ResolvedTheme.h"
#include "VistrelCore/look/theme/WCAGContrast.h"

#include <gtest/gtest.h>

#include <QSet>

#include <map>

using namespace vistrel;

TEST(ResolvedTheme, HighContrastNeedsBothTheSwitchAndTheDesktopSetting) {
    const struct {
        bool follow;
        bool system;
        bool highContrast;
    } cases[] = {{true, true, true}, {true, false, false}, {false, true, false}, {false, false, false}};
    for (const auto& c : cases) {
        ThemeOptions options;
        options.followIncreaseContrast = c.follow;
        const ResolvedTheme theme(options, c.system);
        EXPECT_EQ(theme.highContrast, c.highContrast);
        EXPECT_EQ(theme.palette,
                  c.highContrast ? ThemePalette::midnightHighContrast() : ThemePalette::midnight());
        EXPECT_EQ(theme.options, options);
    }
}

TEST(ResolvedTheme, KeepsTheOptionsAsPassed) {
    ThemeOptions options;
    options.accent = ThemeAccent::white;
    options.density = ThemeDensity::compact;
    const ResolvedTheme theme(options, false);
    EXPECT_EQ(theme.options.accent, ThemeAccent::white);
    EXPECT_EQ(theme.palette.gold, "#FFC24B");
    EXPECT_EQ(theme.theme(), AppTheme::midnight);
    EXPECT_TRUE(theme.isDark());
    EXPECT_EQ(theme.densityScale(), 0.85);
    EXPECT_EQ(ResolvedTheme(ThemeOptions{}, false).densityScale(), 1.0);

    const ResolvedTheme& byDefault = ResolvedTheme::defaultTheme();
    EXPECT_EQ(byDefault, ResolvedTheme(ThemeOptions{}, false));
    EXPECT_EQ(&byDefault, &ResolvedTheme::defaultTheme());
}

TEST(ResolvedTheme, TwentyFourVariantsWithUniqueIds) {
    const std::vector<ResolvedTheme> variants = ResolvedTheme::allVariants();
    ASSERT_EQ(variants.size(), 24u);

    QStringList ids;
    std::map<AppTheme, int> perTheme;
    for (const ResolvedTheme& variant : variants) {
        ids << variant.variantID();
        ++perTheme[variant.theme()];
        EXPECT_EQ(variant, ResolvedTheme(variant.options, variant.highContrast))
            << variant.variantID().toStdString();
    }
    EXPECT_EQ(QSet<QString>(ids.begin(), ids.end()).size(), 24);
    EXPECT_EQ(perTheme[AppTheme::midnight], 8);
    EXPECT_EQ(perTheme[AppTheme::mono], 4);
    EXPECT_EQ(perTheme[AppTheme::retro], 2);
    EXPECT_EQ(perTheme[AppTheme::glass], 10);

    EXPECT_EQ(ids, QStringList({
                       "midnight/gold",  "midnight/gold/hc",  "midnight/violet", "midnight/violet/hc",
                       "midnight/coral", "midnight/coral/hc", "midnight/mint",   "midnight/mint/hc",
                       "mono/black",     "mono/black/hc",     "mono/white",      "mono/white/hc",
                       "retro",          "retro/hc",          "glass/white",     "glass/white/hc",
                       "glass/gold",     "glass/gold/hc",     "glass/violet",    "glass/violet/hc",
                       "glass/coral",    "glass/coral/hc",    "glass/mint",      "glass/mint/hc",
                   }));

    EXPECT_EQ(variants.front(), ResolvedTheme::defaultTheme());
    const ResolvedTheme& last = variants.back();
    EXPECT_EQ(last.theme(), AppTheme::glass);
    EXPECT_EQ(last.options.glassAccent, ThemeAccent::mint);
    EXPECT_TRUE(last.highContrast);
}

TEST(ResolvedTheme, EveryVariantIsReadable) {
    // Text tokens meet the guideline's minimum for ordinary text on the window, and the accent's
    // ink meets it on the accent, in every variant; high contrast never lowers a ratio.
    using WCAGContrast::minimumTextRatio;
    for (const ResolvedTheme& variant : ResolvedTheme::allVariants()) {
        const ThemePalette& p = variant.palette;
        const std::string id = variant.variantID().toStdString();
        for (const QString* token : {&p.text, &p.muted, &p.faint})
            EXPECT_GE(WCAGContrast::ratio(*token, p.window, 1), minimumTextRatio)
                << id << " " << token->toStdString();
        EXPECT_GE(WCAGContrast::ratio(p.onGold, p.gold, 1), minimumTextRatio) << id;
        if (variant.highContrast) {
            const ThemePalette base = ThemePalette::preset(variant.options, false);
            EXPECT_GT(WCAGContrast::ratio(p.muted, p.window, 1),
                      WCAGContrast::ratio(base.muted, base.window, 1))
                << id;
            EXPECT_GT(WCAGContrast::ratio(p.faint, p.window, 1),
                      WCAGContrast::ratio(base.faint, base.window, 1))
                << id;
        }
    }
}

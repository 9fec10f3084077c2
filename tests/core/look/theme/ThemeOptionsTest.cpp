#include "VistrelCore/look/theme/ThemeOptions.h"
#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

using namespace vistrel;

namespace {

ThemeOptions loadStored(const QByteArray& data) {
    InMemorySettingsSuite defaults;
    defaults.setData(ThemeOptions::defaultsKey, data);
    return ThemeOptions::load(defaults);
}

ThemeOptions options(AppTheme theme, ThemeAccent accent, ThemeAccent glassAccent, MonoStyle monoStyle,
                     ThemeDensity density, bool matchAllWindows, bool followIncreaseContrast) {
    return {theme, accent, glassAccent, monoStyle, density, matchAllWindows, followIncreaseContrast};
}

} // namespace

TEST(ThemeOptions, DefaultsAreMidnightGoldComfortable) {
    const ThemeOptions defaults;
    EXPECT_EQ(defaults, options(AppTheme::midnight, ThemeAccent::gold, ThemeAccent::white, MonoStyle::black,
                                ThemeDensity::comfortable, true, true));
    EXPECT_EQ(ThemeOptions::defaultsKey, "appearance.options");
}

TEST(ThemeOptions, LoadReadsEachKeyTolerantly) {
    const struct {
        const char* stored;
        ThemeOptions expected;
    } cases[] = {
        {"{}", ThemeOptions{}},
        {"[]", ThemeOptions{}},
        {"[1, 2]", ThemeOptions{}},
        {"not json", ThemeOptions{}},
        {"", ThemeOptions{}},
        {R"({"theme": "glass", "accent": "mint", "glassAccent": "coral", "monoStyle": "white",
             "density": "compact", "matchAllWindows": false, "followIncreaseContrast": false})",
         options(AppTheme::glass, ThemeAccent::mint, ThemeAccent::coral, MonoStyle::white,
                 ThemeDensity::compact, false, false)},
        // Texts must match exactly; anything else takes the key's default.
        {R"({"theme": "Glass"})", ThemeOptions{}},
        {R"({"theme": 3, "accent": null, "density": "Compact", "monoStyle": "WHITE"})", ThemeOptions{}},
        {R"({"monoStyle": 1})", ThemeOptions{}},
        {R"({"accent": "white"})", ThemeOptions{}},
        {R"({"accent": "violet"})", options(AppTheme::midnight, ThemeAccent::violet, ThemeAccent::white,
                                            MonoStyle::black, ThemeDensity::comfortable, true, true)},
        {R"({"glassAccent": "gold", "theme": "retro"})",
         options(AppTheme::retro, ThemeAccent::gold, ThemeAccent::gold, MonoStyle::black,
                 ThemeDensity::comfortable, true, true)},
        {R"({"glassAccent": "purple"})", ThemeOptions{}},
        {R"({"matchAllWindows": "false", "followIncreaseContrast": 0})", ThemeOptions{}},
        {R"({"matchAllWindows": false, "unknown": 7})",
         options(AppTheme::midnight, ThemeAccent::gold, ThemeAccent::white, MonoStyle::black,
                 ThemeDensity::comfortable, false, true)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(loadStored(c.stored), c.expected) << c.stored;
}

TEST(ThemeOptions, LoadWithoutStoredDataGivesDefaults) {
    InMemorySettingsSuite defaults;
    EXPECT_EQ(ThemeOptions::load(defaults), ThemeOptions{});
    // A value of another kind (not data) under the key counts as nothing stored.
    defaults.setText(ThemeOptions::defaultsKey, QStringLiteral(R"({"theme": "glass"})"));
    EXPECT_EQ(ThemeOptions::load(defaults), ThemeOptions{});
}

TEST(ThemeOptions, SaveWritesAllSevenKeysAndLoadsBack) {
    const ThemeOptions chosen = options(AppTheme::mono, ThemeAccent::coral, ThemeAccent::mint,
                                        MonoStyle::white, ThemeDensity::compact, false, false);
    InMemorySettingsSuite defaults;
    chosen.save(defaults);
    const QJsonObject stored = QJsonDocument::fromJson(*defaults.data(ThemeOptions::defaultsKey)).object();
    EXPECT_EQ(stored, QJsonDocument::fromJson(R"({"theme": "mono", "accent": "coral", "glassAccent": "mint",
        "monoStyle": "white", "density": "compact", "matchAllWindows": false, "followIncreaseContrast": false})")
                          .object());
    EXPECT_EQ(ThemeOptions::load(defaults), chosen);

    // Every choice survives a round trip, except a midnight accent of white, which is never offered.
    for (const AppTheme theme : AppThemes::allCases) {
        for (const ThemeAccent accent : ThemeAccents::allCases) {
            for (const MonoStyle monoStyle : MonoStyles::allCases) {
                ThemeOptions saved =
                    options(theme, accent, accent, monoStyle, ThemeDensity::compact, true, false);
                saved.save(defaults);
                if (accent == ThemeAccent::white) saved.accent = ThemeAccent::gold;
                EXPECT_EQ(ThemeOptions::load(defaults), saved) << enumText(theme).toStdString();
            }
        }
    }
}

TEST(ThemeOptions, EffectiveOptionsOfOtherWindows) {
    const ThemeOptions retroOwn = options(AppTheme::retro, ThemeAccent::mint, ThemeAccent::coral,
                                          MonoStyle::white, ThemeDensity::compact, false, false);
    ThemeOptions expected;
    expected.followIncreaseContrast = false;
    EXPECT_EQ(retroOwn.effective(true), expected);
    EXPECT_EQ(retroOwn.effective(false), retroOwn);

    ThemeOptions matching = retroOwn;
    matching.matchAllWindows = true;
    EXPECT_EQ(matching.effective(true), matching);
    EXPECT_EQ(matching.effective(false), matching);
}

TEST(ThemeOptions, ActiveAccentFollowsTheTheme) {
    const struct {
        AppTheme theme;
        ThemeAccent accent;
        ThemeAccent glassAccent;
        std::optional<ThemeAccent> active;
    } cases[] = {
        {AppTheme::midnight, ThemeAccent::violet, ThemeAccent::mint, ThemeAccent::violet},
        {AppTheme::midnight, ThemeAccent::white, ThemeAccent::mint, ThemeAccent::gold},
        {AppTheme::glass, ThemeAccent::violet, ThemeAccent::mint, ThemeAccent::mint},
        {AppTheme::glass, ThemeAccent::violet, ThemeAccent::white, ThemeAccent::white},
        {AppTheme::mono, ThemeAccent::violet, ThemeAccent::mint, std::nullopt},
        {AppTheme::retro, ThemeAccent::violet, ThemeAccent::mint, std::nullopt},
    };
    for (const auto& c : cases) {
        ThemeOptions o;
        o.theme = c.theme;
        o.accent = c.accent;
        o.glassAccent = c.glassAccent;
        EXPECT_EQ(o.activeAccent(), c.active) << enumText(c.theme).toStdString();
        EXPECT_EQ(AppThemes::hasAccent(c.theme), c.active.has_value());
    }
}

TEST(ThemeOptions, AccentChoicesPerTheme) {
    using A = ThemeAccent;
    EXPECT_EQ(AppThemes::accentChoices(AppTheme::midnight),
              (std::vector{A::gold, A::violet, A::coral, A::mint}));
    EXPECT_EQ(AppThemes::accentChoices(AppTheme::glass),
              (std::vector{A::white, A::gold, A::violet, A::coral, A::mint}));
    EXPECT_TRUE(AppThemes::accentChoices(AppTheme::mono).empty());
    EXPECT_TRUE(AppThemes::accentChoices(AppTheme::retro).empty());
}

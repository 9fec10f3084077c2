// The theme store: loading, saving only real changes, the one-run override, user-interface
// test runs, scopes, the desktop's accessibility flags, and windows following the store.

#include "Vistrel/design/theme/AccessibilityFlags.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeStore.h"
#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"
#include "VistrelCore/project/RGBAColor.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

// Counts the emissions of one signal.
struct Emissions {
    int count = 0;
    template <typename Sender, typename Signal>
    Emissions(Sender* sender, Signal signal) {
        QObject::connect(sender, signal, [this] { ++count; });
    }
};

ThemeOptions retroCompact() {
    ThemeOptions options;
    options.theme = AppTheme::retro;
    options.density = ThemeDensity::compact;
    return options;
}

std::shared_ptr<InMemorySettingsSuite> suiteWith(std::optional<ThemeOptions> saved, std::optional<QString> override) {
    auto suite = std::make_shared<InMemorySettingsSuite>();
    if (saved) saved->save(*suite);
    if (override) suite->setText(ThemeStore::overrideKey, *override);
    return suite;
}

TEST(ThemeStore, StartsFromStoredOptionsAndWritesOnlyRealChanges) {
    AccessibilityFlags flags;
    auto suite = suiteWith(std::nullopt, std::nullopt);
    ThemeStore store(suite, false, flags);
    EXPECT_EQ(store.options(), ThemeOptions{});
    EXPECT_FALSE(suite->data(ThemeOptions::defaultsKey) || suite->text(ThemeOptions::defaultsKey));

    Emissions changed(&store, &ThemeStore::optionsChanged);
    store.setOptions(ThemeOptions{});
    EXPECT_EQ(changed.count, 0);
    EXPECT_EQ(ThemeOptions::load(*suite), ThemeOptions{});
    EXPECT_FALSE(suite->data(ThemeOptions::defaultsKey) || suite->text(ThemeOptions::defaultsKey));

    store.setOptions(retroCompact());
    EXPECT_EQ(changed.count, 1);
    EXPECT_EQ(ThemeOptions::load(*suite), retroCompact());

    ThemeStore reopened(suite, false, flags);
    EXPECT_EQ(reopened.options(), retroCompact());
}

TEST(ThemeStore, OneRunOverrideAndUserInterfaceTests) {
    ThemeOptions saved;
    saved.theme = AppTheme::glass;
    struct Case {
        const char* name;
        std::optional<QString> override;
        bool uiTesting;
        AppTheme shown;
    };
    const Case cases[] = {
        {"valid override shows retro", QStringLiteral("retro"), false, AppTheme::retro},
        {"wrong case is ignored", QStringLiteral("Retro"), false, AppTheme::glass},
        {"unknown name is ignored", QStringLiteral("sepia"), false, AppTheme::glass},
        {"no override", std::nullopt, false, AppTheme::glass},
        {"ui tests start from defaults", std::nullopt, true, AppTheme::midnight},
        {"ui tests still take the override", QStringLiteral("mono"), true, AppTheme::mono},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AccessibilityFlags flags;
        auto suite = suiteWith(saved, c.override);
        ThemeStore store(suite, c.uiTesting, flags);
        EXPECT_EQ(store.options().theme, c.shown);
        EXPECT_EQ(store.persists(), !c.uiTesting);
        // Start-up saves nothing.
        EXPECT_EQ(ThemeOptions::load(*suite).theme, AppTheme::glass);

        ThemeOptions next = store.options();
        next.density = ThemeDensity::compact;
        store.setOptions(next);
        // The next real change saves the options as shown, override included; ui tests never save.
        EXPECT_EQ(ThemeOptions::load(*suite).theme, c.uiTesting ? AppTheme::glass : c.shown);
        EXPECT_EQ(suite->text(ThemeStore::overrideKey), c.override);
    }
}

TEST(ThemeStore, ScopesAndContrast) {
    AccessibilityFlags flags;
    ThemeStore store(std::make_shared<InMemorySettingsSuite>(), false, flags);
    ThemeOptions options = retroCompact();
    options.matchAllWindows = false;
    store.setOptions(options);

    EXPECT_EQ(store.resolved(ThemeScope::hub).theme(), AppTheme::retro);
    const ResolvedTheme matched = store.resolved(ThemeScope::matched);
    EXPECT_EQ(matched.theme(), AppTheme::midnight);
    EXPECT_EQ(matched.options.accent, ThemeAccent::gold);
    EXPECT_EQ(matched.options.density, ThemeDensity::comfortable);

    QWidget hub;
    QWidget editor;
    ThemeContext::follow(&hub, ThemeScope::hub, store);
    ThemeContext* editorContext = ThemeContext::follow(&editor, ThemeScope::matched, store);
    Emissions rethemed(editorContext, &ThemeContext::themeChanged);
    EXPECT_EQ(ThemeContext::of(&editor).theme(), AppTheme::midnight);

    options.matchAllWindows = true;
    store.setOptions(options);
    EXPECT_EQ(rethemed.count, 1);
    EXPECT_EQ(ThemeContext::of(&editor).theme(), AppTheme::retro);
    EXPECT_EQ(ThemeContext::of(&hub).theme(), AppTheme::retro);

    // The desktop's Increase Contrast reaches every window that follows it.
    Emissions contrast(&store, &ThemeStore::systemIncreaseContrastChanged);
    flags.setIncreaseContrast(true);
    flags.setIncreaseContrast(true);
    EXPECT_EQ(contrast.count, 1);
    EXPECT_TRUE(ThemeContext::of(&editor).highContrast);
    options.followIncreaseContrast = false;
    store.setOptions(options);
    EXPECT_FALSE(ThemeContext::of(&editor).highContrast);
}

TEST(ThemeContext, WindowsTakeAnOpaqueThemedBackground) {
    ThemeOptions glass;
    glass.theme = AppTheme::glass;
    const ResolvedTheme glassTheme(glass, false);
    const RGBAColor window = RGBAColor::parse(glassTheme.palette.window);
    const RGBAColor tint = RGBAColor::parse(QStringLiteral("#120F24"));
    const auto over = [&](double w, double u) { return w * window.a + u * (1 - window.a); };
    const QColor glassExpected = QColor::fromRgbF(float(over(window.r, tint.r)), float(over(window.g, tint.g)),
                                                  float(over(window.b, tint.b)));
    EXPECT_LT(window.a, 1) << "the glass window colour is translucent";
    EXPECT_EQ(ThemeContext::windowBackground(glassTheme).rgb(), glassExpected.rgb());

    const ResolvedTheme midnight(ThemeOptions{}, false);
    EXPECT_EQ(ThemeContext::windowBackground(midnight).rgb(), QColor(midnight.palette.window).rgb());

    QWidget window1;
    ThemeContext::fix(&window1, glassTheme);
    EXPECT_EQ(window1.palette().color(QPalette::Window).rgb(), glassExpected.rgb());
    EXPECT_EQ(window1.palette().color(QPalette::Window).alpha(), 255);
    // A light palette gives a light window palette.
    ThemeOptions white;
    white.theme = AppTheme::mono;
    white.monoStyle = MonoStyle::white;
    ThemeContext::find(&window1)->setTheme(ResolvedTheme(white, false));
    EXPECT_GT(window1.palette().color(QPalette::Window).lightness(), 200);
    EXPECT_LT(window1.palette().color(QPalette::WindowText).lightness(), 60);
}

} // namespace
} // namespace vistrel

#include "Vistrel/design/theme/AccessibilityFlags.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeStore.h"
#include "Vistrel/design/controls/VChipGroup.h"
#include "Vistrel/design/controls/VToggle.h"
#include "Vistrel/settings/AccentSwatch.h"
#include "Vistrel/settings/AppearanceSettings.h"
#include "Vistrel/settings/ThemeTile.h"
#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/TestPaths.h"

#include <QDir>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

class AppearanceSettingsTest : public ::testing::Test {
protected:
    std::shared_ptr<InMemorySettingsSuite> defaults = std::make_shared<InMemorySettingsSuite>();
    AccessibilityFlags flags;
    ThemeStore store{defaults, false, flags};
    AppearanceSettings pane{store};

    QWidget* section(const char* name) const { return pane.findChild<QWidget*>(QString::fromLatin1(name)); }
    QStringList swatchNames() const {
        QStringList names;
        for (const AccentSwatch* swatch : pane.swatches()) names << swatch->objectName();
        return names;
    }
    void choose(AppTheme theme) {
        for (ThemeTile* tile : pane.tiles())
            if (tile->theme() == theme) tile->click();
    }
};

TEST_F(AppearanceSettingsTest, SectionsFollowTheTheme) {
    pane.resize(520, 700);
    pane.show();
    struct Case {
        AppTheme theme;
        bool mono;
        bool accent;
        QStringList swatches;
    };
    const std::vector<Case> cases = {
        {AppTheme::midnight, false, true,
         {"settings.appearance.accent.gold", "settings.appearance.accent.violet", "settings.appearance.accent.coral",
          "settings.appearance.accent.mint"}},
        {AppTheme::glass, false, true,
         {"settings.appearance.accent.white", "settings.appearance.accent.gold", "settings.appearance.accent.violet",
          "settings.appearance.accent.coral", "settings.appearance.accent.mint"}},
        {AppTheme::mono, true, false, {}},
        {AppTheme::retro, false, false, {}},
    };
    for (const auto& c : cases) {
        choose(c.theme);
        EXPECT_EQ(store.options().theme, c.theme);
        EXPECT_EQ(section("settings.appearance.monoStyle")->isVisibleTo(&pane), c.mono) << enumText(c.theme).toStdString();
        EXPECT_EQ(section("settings.appearance.accent")->isVisibleTo(&pane), c.accent) << enumText(c.theme).toStdString();
        if (c.accent) {
            EXPECT_EQ(swatchNames(), c.swatches);
        }
        for (const ThemeTile* tile : pane.tiles()) EXPECT_EQ(tile->isSelected(), tile->theme() == c.theme);
    }
    // The stored options followed every choice.
    EXPECT_EQ(ThemeOptions::load(*defaults).theme, AppTheme::retro);
}

TEST_F(AppearanceSettingsTest, AccentsAreKeptPerThemeAndWhiteReadsAsGoldInMidnight) {
    store.setOptions(ThemeOptions{.theme = AppTheme::midnight, .accent = ThemeAccent::white});
    ASSERT_FALSE(pane.swatches().empty());
    EXPECT_TRUE(pane.swatches().front()->isSelected()); // gold
    EXPECT_EQ(pane.swatches().front()->color(), QColor("#FFC24B"));

    choose(AppTheme::glass);
    pane.swatches()[3]->click(); // coral
    EXPECT_EQ(store.options().glassAccent, ThemeAccent::coral);
    EXPECT_EQ(store.options().accent, ThemeAccent::white);
    EXPECT_EQ(pane.swatches()[3]->color(), QColor("#FFD3DB"));

    choose(AppTheme::midnight);
    pane.swatches()[1]->click(); // violet
    EXPECT_EQ(store.options().accent, ThemeAccent::violet);
    EXPECT_EQ(store.options().glassAccent, ThemeAccent::coral);
    EXPECT_TRUE(pane.swatches()[1]->isSelected());
}

TEST_F(AppearanceSettingsTest, SwitchesAndDensityWriteThrough) {
    auto* matchAll = pane.findChild<VToggle*>(QStringLiteral("settings.appearance.matchAll"));
    auto* contrast = pane.findChild<VToggle*>(QStringLiteral("settings.appearance.followContrast"));
    auto* density = pane.findChild<VChipGroup*>(QStringLiteral("settings.appearance.density"));
    ASSERT_TRUE(matchAll && contrast && density);
    matchAll->click();
    contrast->click();
    density->setSelection(int(ThemeDensity::compact));
    emit density->selectionChanged(int(ThemeDensity::compact));
    EXPECT_FALSE(store.options().matchAllWindows);
    EXPECT_FALSE(store.options().followIncreaseContrast);
    EXPECT_EQ(store.options().density, ThemeDensity::compact);

    // The pane follows changes made elsewhere.
    store.setOptions(ThemeOptions{});
    EXPECT_TRUE(matchAll->isChecked());
    EXPECT_TRUE(contrast->isChecked());
}

TEST_F(AppearanceSettingsTest, PicturesOfThePaneInEachThemeForReview) {
    const QDir folder(vistrel::testpaths::build(u"/shell-screenshots"));
    QDir().mkpath(folder.path());
    ThemeContext::follow(&pane, ThemeScope::hub, store);
    pane.resize(520, 720);
    for (AppTheme theme : AppThemes::allCases) {
        choose(theme);
        pane.adjustSize();
        pane.resize(520, pane.sizeHint().height());
        QImage image(pane.size() * 2, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(2);
        pane.render(&image);
        EXPECT_TRUE(image.save(folder.filePath("appearance-" + enumText(theme) + ".png")));
    }
}

} // namespace
} // namespace vistrel

// The settings window: its tabs, its one size, the theme it follows, and each tab drawn in a dark
// and a light theme (screenshots under the build folder, for review by eye).

#include "Vistrel/cloud/VistrelCloud.h"
#include "Vistrel/shell/SettingsWindow.h"
#include "Vistrel/brands/BrandLibrary.h"
#include "Vistrel/design/controls/VChip.h"
#include "Vistrel/design/controls/VChipGroup.h"
#include "Vistrel/design/controls/VToggle.h"
#include "Vistrel/design/theme/AccessibilityFlags.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeStore.h"
#include "Vistrel/hub/PresetLibrary.h"
#include "Vistrel/platform/testing/FakeHotKeyGrabber.h"
#include "Vistrel/platform/testing/FakeLanguageModel.h"
#include "Vistrel/platform/testing/FakeKeychain.h"
#include "Vistrel/platform/testing/FakePermissionProbes.h"
#include "Vistrel/services/Diagnostics.h"
#include "Vistrel/services/HotKeys.h"
#include "Vistrel/services/Permissions.h"
#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"
#include "tests/app/services/LanguageTexts.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/TestPaths.h"

#include <QApplication>
#include <QDir>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QThreadPool>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

// Presets read from a support folder of the test's own.
struct SupportFolder {
    QTemporaryDir folder;
    QByteArray previous = qgetenv("VISTREL_SUPPORT_DIR");
    SupportFolder() { qputenv("VISTREL_SUPPORT_DIR", folder.path().toLocal8Bit()); }
    ~SupportFolder() {
        if (previous.isEmpty())
            qunsetenv("VISTREL_SUPPORT_DIR");
        else
            qputenv("VISTREL_SUPPORT_DIR", previous);
    }
};

class SettingsWindowTest : public ::testing::Test {
protected:
    SupportFolder support;
    PresetLibrary presets;
    BrandLibrary brands{BrandStore::inSupportFolder()};
    std::shared_ptr<InMemorySettingsSuite> defaults = std::make_shared<InMemorySettingsSuite>();
    AccessibilityFlags flags;
    ThemeStore store{defaults, false, flags};
    std::shared_ptr<FakePermissionProbes> probes = std::make_shared<FakePermissionProbes>();
    std::shared_ptr<FakeKeychain> keychain = std::make_shared<FakeKeychain>();
    Permissions permissions{probes};
    HotKeys hotKeys{defaults, std::make_shared<FakeHotKeyGrabber>()};
    QTemporaryDir diagnosticsFolder;
    Diagnostics diagnostics{diagnosticsFolder.path(), defaults};
    std::shared_ptr<FakeLanguageModel> languageModel = [] {
        auto model = std::make_shared<FakeLanguageModel>();
        model->name = QStringLiteral("llama3.2:3b");
        model->list = {{"llama3.2:3b", "qwen2.5:7b"}, {}};
        return model;
    }();

    std::unique_ptr<SettingsWindow> makeWindow(VistrelCloud* cloud = nullptr) {
        return std::make_unique<SettingsWindow>(store, SettingsWindow::Parts{.settings = defaults,
                                                                             .hotKeys = &hotKeys,
                                                                             .presets = &presets,
                                                                             .brands = &brands,
                                                                             .permissions = &permissions,
                                                                             .diagnostics = &diagnostics,
                                                                             .languageModel = languageModel,
                                                                             .keychain = keychain,
                                                                             .cloud = cloud});
    }
    // Every tab's title shows in the window's width, with no scroll arrows.
    static void expectTabsFit(const SettingsWindow& window) {
        EXPECT_LE(window.tabs()->tabBar()->sizeHint().width(), SettingsWindow::kWidth)
            << window.tabs()->count() << " tabs: " << tabTexts(window).join(u' ').toStdString();
    }
    static QStringList tabTexts(const SettingsWindow& window) {
        QStringList texts;
        for (int i = 0; i < window.tabs()->count(); ++i)
            texts << window.tabs()->tabText(i);
        return texts;
    }
};

TEST_F(SettingsWindowTest, ShowsTheTabsThisBuildHasAtOneSize) {
    const auto window = makeWindow();
    EXPECT_EQ(tabTexts(*window), (QStringList{"General", "Appearance", "Shots", "Presets", "Brand", "Organise",
                                              "Permissions", "Privacy", "Storage", "Assistant"}));
    window->show();
    for (int i = 0; i < window->tabs()->count(); ++i) {
        window->tabs()->setCurrentIndex(i);
        QApplication::processEvents();
        EXPECT_EQ(window->size(), QSize(SettingsWindow::kWidth, SettingsWindow::kHeight)) << i;
    }
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "fixed";
    expectTabsFit(*makeWindow(&VistrelCloud::shared()));

    const auto bare = std::make_unique<SettingsWindow>(
        store, SettingsWindow::Parts{.settings = defaults, .diagnostics = &diagnostics});
    EXPECT_EQ(tabTexts(*bare), (QStringList{"General", "Appearance", "Shots", "Organise", "Privacy", "Assistant"}))
        << "no permission model, no tab";
    EXPECT_TRUE(bare->showTab(QStringLiteral("settings.privacy")));
    EXPECT_EQ(bare->tabs()->currentIndex(), 4);
    EXPECT_FALSE(bare->showTab(QStringLiteral("settings.permissions")));

    // The cloud client's page takes its place between Privacy and Storage.
    const auto withAccount = std::make_unique<SettingsWindow>(
        store, SettingsWindow::Parts{.settings = defaults,
                                     .diagnostics = &diagnostics,
                                     .keychain = keychain,
                                     .cloud = &VistrelCloud::shared()});
    EXPECT_EQ(tabTexts(*withAccount),
              (QStringList{"General", "Appearance", "Shots", "Organise", "Privacy", "Account", "Storage", "Assistant"}));
    EXPECT_TRUE(withAccount->showTab(QStringLiteral("settings.account")));
}

TEST_F(SettingsWindowTest, EveryTabOpensAndEachSwitchAndChoiceChangesWhatItShows) {
    // Panes that keep their settings in the process's own suite keep them here instead.
    installStandardSettingsSuite(defaults);
    const auto window = makeWindow();
    window->show();
    // The panes that keep their settings in the window's suite store each change there.
    const QStringList storing{"General", "Shots"};
    for (int i = 0; i < window->tabs()->count(); ++i) {
        window->tabs()->setCurrentIndex(i);
        QApplication::processEvents();
        const QString tab = window->tabs()->tabText(i);
        QWidget* page = window->tabs()->currentWidget();
        ASSERT_TRUE(page->isVisible()) << tab.toStdString();
        for (VToggle* toggle : page->findChildren<VToggle*>()) {
            if (!toggle->isVisibleTo(window.get()) || !toggle->isEnabled()) continue;
            const bool before = toggle->isChecked();
            const QHash<QString, QString> stored = defaults->texts();
            toggle->click();
            QApplication::processEvents();
            EXPECT_NE(toggle->isChecked(), before) << tab.toStdString() << ": " << toggle->text().toStdString();
            if (storing.contains(tab)) {
                EXPECT_NE(defaults->texts(), stored) << tab.toStdString() << ": " << toggle->text().toStdString();
            }
        }
        for (VChipGroup* group : page->findChildren<VChipGroup*>()) {
            if (!group->isVisibleTo(window.get()) || group->chips().size() < 2) continue;
            for (VChip* chip : group->chips()) {
                if (chip->isChecked() || !chip->isEnabled()) continue;
                const QVariant before = group->selection();
                chip->click();
                QApplication::processEvents();
                EXPECT_NE(group->selection(), before) << tab.toStdString() << ": " << group->accessibleName().toStdString();
                break;
            }
        }
    }
    installStandardSettingsSuite(nullptr);
}

TEST_F(SettingsWindowTest, FollowsTheChosenThemeEvenWhenOtherWindowsDoNot) {
    const auto window = makeWindow();
    window->show();
    ThemeOptions light;
    light.theme = AppTheme::mono;
    light.monoStyle = MonoStyle::white;
    light.matchAllWindows = false;
    store.setOptions(light);
    QApplication::processEvents();
    EXPECT_FALSE(ThemeContext::of(window.get()).palette.isDark);
    EXPECT_GT(window->palette().color(QPalette::Window).lightness(), 128);
    store.setOptions(ThemeOptions{});
    QApplication::processEvents();
    EXPECT_TRUE(ThemeContext::of(window.get()).palette.isDark);
    EXPECT_LT(window->palette().color(QPalette::Window).lightness(), 128);
}

TEST_F(SettingsWindowTest, EveryTabDrawsInADarkAndALightTheme) {
    probes->granted = {{PermissionKind::screen, true}, {PermissionKind::microphone, true}};
    probes->passing = {{DesktopCheck::secretService, true}};
    const QString folder = qEnvironmentVariableIsSet("VISTREL_SCREENSHOTS")
                               ? qEnvironmentVariable("VISTREL_SCREENSHOTS")
                               : vistrel::testpaths::build(u"/screenshots/settings");
    QDir().mkpath(folder);
    const auto window = makeWindow();
    window->show();
    ThemeOptions light;
    light.theme = AppTheme::mono;
    light.monoStyle = MonoStyle::white;
    for (const auto& [name, options] :
         {std::pair{QStringLiteral("dark"), ThemeOptions{}}, std::pair{QStringLiteral("light"), light}}) {
        store.setOptions(options);
        for (int i = 0; i < window->tabs()->count(); ++i) {
            window->tabs()->setCurrentIndex(i);
            QApplication::processEvents();
            // The Assistant tab lists its models from a worker.
            QThreadPool::globalInstance()->waitForDone();
            QApplication::processEvents();
            const QString file =
                QStringLiteral("%1/%2-%3.png").arg(folder, name, window->tabs()->tabText(i).toLower());
            EXPECT_TRUE(window->grab().save(file)) << file.toStdString();
            // The whole page, also the part below the fold.
            const auto* scroll = qobject_cast<QScrollArea*>(window->tabs()->currentWidget());
            ASSERT_TRUE(scroll);
            const QString page =
                QStringLiteral("%1/%2-%3-page.png").arg(folder, name, window->tabs()->tabText(i).toLower());
            EXPECT_TRUE(scroll->widget()->grab().save(page)) << page.toStdString();
        }
    }
}


// Every tab in Japanese, dark and light, at the window's one size, for review by eye: every glyph
// drawn, nothing clipped; the tabs keep their order and symbols.
TEST_F(SettingsWindowTest, EveryTabDrawsInJapanese) {
    const JapaneseTexts japanese;
    probes->granted = {{PermissionKind::screen, true}, {PermissionKind::microphone, true}};
    const QString folder = vistrel::testpaths::build(u"/screenshots/settings");
    QDir().mkpath(folder);
    const auto window = makeWindow(&VistrelCloud::shared());
    window->show();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("設定"));
    expectTabsFit(*window);
    EXPECT_EQ(tabTexts(*window).front(), QStringLiteral("一般"));
    ThemeOptions light;
    light.theme = AppTheme::mono;
    light.monoStyle = MonoStyle::white;
    for (const auto& [name, options] :
         {std::pair{QStringLiteral("dark"), ThemeOptions{}}, std::pair{QStringLiteral("light"), light}}) {
        store.setOptions(options);
        for (int i = 0; i < window->tabs()->count(); ++i) {
            window->tabs()->setCurrentIndex(i);
            QApplication::processEvents();
            QThreadPool::globalInstance()->waitForDone();
            QApplication::processEvents();
            const QString file = QStringLiteral("%1/ja-%2-%3.png").arg(folder, name).arg(i);
            EXPECT_TRUE(window->grab().save(file)) << file.toStdString();
        }
    }
}

} // namespace
} // namespace vistrel

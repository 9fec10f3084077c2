#include "Vistrel/design/theme/AccessibilityFlags.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeStore.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VToggle.h"
#include "Vistrel/services/PackageManagedUpdater.h"
#include "Vistrel/services/TakeActivity.h"
#include "Vistrel/services/Updater.h"
#include "Vistrel/settings/UpdateSettings.h"
#include "Vistrel/support/RelativeDateText.h"
#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"
#include "tests/app/services/ScriptedUpdateSource.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/TestPaths.h"

#include <QAction>
#include <QDir>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

class IdleTakeActivity final : public TakeActivity {
public:
    bool isTakeRunning() const override { return false; }
};

class UpdateSettingsTest : public ::testing::Test {
protected:
    IdleTakeActivity activity;
    ScriptedUpdateSource* source = nullptr;
    std::unique_ptr<Updater> updater;

    void makeUpdater(bool canCheck, std::optional<QDateTime> lastCheck) {
        auto scripted = std::make_unique<ScriptedUpdateSource>();
        scripted->canCheck = canCheck;
        scripted->lastCheck = lastCheck;
        source = scripted.get();
        updater = std::make_unique<Updater>(std::move(scripted), &activity);
    }
    template <typename T> static T* child(const QWidget& pane, const char* name) {
        return pane.findChild<T*>(QString::fromLatin1(name));
    }
};

TEST(UpdateSettingsTexts, VersionAndRelativeTimes) {
    EXPECT_EQ(UpdateSettings::versionText({QStringLiteral("1.2"), QStringLiteral("345")}), "1.2 (345)");
    EXPECT_EQ(UpdateSettings::versionText({QStringLiteral("1.2"), std::nullopt}), "1.2 (?)");
    EXPECT_EQ(UpdateSettings::versionText({}), "? (?)");

    const QDateTime now(QDate(2026, 12, 17), QTime(15, 0));
    const struct {
        QDateTime then;
        const char* text;
    } cases[] = {
        {now.addSecs(-20), "now"},
        {now.addSecs(-60), "1 minute ago"},
        {now.addSecs(-5 * 60), "5 minutes ago"},
        {now.addSecs(-3 * 3600), "3 hours ago"},
        {QDateTime(QDate(2026, 12, 16), QTime(23, 0)), "yesterday"},
        {now.addDays(-3), "3 days ago"},
        {now.addDays(-9), "last week"},
        {now.addDays(-22), "3 weeks ago"},
        {QDateTime(QDate(2026, 11, 1), QTime(9, 0)), "last month"},
        {QDateTime(QDate(2026, 7, 1), QTime(9, 0)), "5 months ago"},
        {QDateTime(QDate(2025, 10, 1), QTime(9, 0)), "last year"},
        {QDateTime(QDate(2023, 12, 1), QTime(9, 0)), "3 years ago"},
    };
    for (const auto& c : cases) EXPECT_EQ(RelativeDateText::of(c.then, now), c.text) << c.text;
}

TEST_F(UpdateSettingsTest, DownloadSwitchFollowsAutomaticChecksAndKeepsItsValue) {
    auto scripted = std::make_unique<ScriptedUpdateSource>();
    scripted->downloadsAutomatically = true;
    updater = std::make_unique<Updater>(std::move(scripted), &activity);
    UpdateSettings pane(*updater, {});
    auto* checks = child<VToggle>(pane, "settings.general.autoCheckUpdates");
    auto* downloads = child<VToggle>(pane, "settings.general.autoInstallUpdates");
    ASSERT_TRUE(checks && downloads);
    EXPECT_TRUE(checks->isChecked());
    EXPECT_TRUE(downloads->isEnabled());

    checks->click();
    EXPECT_FALSE(updater->automaticallyChecks());
    EXPECT_FALSE(downloads->isEnabled());
    EXPECT_TRUE(downloads->isChecked());
    EXPECT_TRUE(updater->automaticallyDownloads());
}

TEST_F(UpdateSettingsTest, CheckNowIsEnabledOnlyWhileACheckIsPossible) {
    makeUpdater(false, std::nullopt);
    UpdateSettings pane(*updater, {});
    auto* checkNow = child<VButton>(pane, "settings.general.checkUpdates");
    ASSERT_TRUE(checkNow);
    EXPECT_FALSE(checkNow->isEnabled());
    EXPECT_EQ(checkNow->accessibleName(), "Check for updates now");

    source->canCheck = true;
    updater->refresh();
    EXPECT_TRUE(checkNow->isEnabled());
    checkNow->click();
    EXPECT_EQ(source->checks, 1);
}

TEST_F(UpdateSettingsTest, TheLastCheckShowsOnlyWhenThereWasOne) {
    makeUpdater(true, std::nullopt);
    UpdateSettings never(*updater, {});
    never.show();
    const auto lastCheckedLabels = [](const QWidget& pane) {
        QStringList shown;
        for (const VLabel* label : pane.findChildren<VLabel*>())
            if (label->isVisible() && label->text().startsWith("Last checked")) shown << label->text();
        return shown;
    };
    EXPECT_TRUE(lastCheckedLabels(never).isEmpty());

    makeUpdater(true, QDateTime::currentDateTime().addSecs(-5 * 60 - 10));
    UpdateSettings recently(*updater, {QStringLiteral("0.1.0"), std::nullopt});
    recently.show();
    EXPECT_EQ(lastCheckedLabels(recently), QStringList{"Last checked 5 minutes ago"});
    EXPECT_EQ(child<VLabel>(recently, "settings.general.version")->text(), "0.1.0 (?)");
}

TEST_F(UpdateSettingsTest, PictureOfTheSectionForReview) {
    std::shared_ptr<InMemorySettingsSuite> defaults = std::make_shared<InMemorySettingsSuite>();
    AccessibilityFlags flags;
    ThemeStore store{defaults, false, flags};
    makeUpdater(true, QDateTime::currentDateTime().addDays(-1));
    UpdateSettings pane(*updater, {QStringLiteral("0.1.0"), QStringLiteral("412")});
    ThemeContext::follow(&pane, ThemeScope::hub, store);
    pane.resize(520, pane.sizeHint().height());
    const QDir folder(vistrel::testpaths::build(u"/shell-screenshots"));
    QDir().mkpath(folder.path());
    QImage image(pane.size() * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    pane.render(&image);
    EXPECT_TRUE(image.save(folder.filePath("settings-updates.png")));
}

// Installed from the distribution: the switches and the checks would do nothing, so the section
// says where updates come from, and "Check for Updates…" is hidden rather than left disabled.
TEST_F(UpdateSettingsTest, WhereThePackageManagerBringsUpdatesNoSwitchOrCheckIsOffered) {
    Updater managed(std::make_unique<PackageManagedUpdater>(), &activity);
    EXPECT_TRUE(managed.comesFromPackageManager());
    UpdateSettings pane(managed, {QStringLiteral("0.1.0"), std::nullopt});
    pane.show();
    for (const char* name : {"settings.general.autoCheckUpdates", "settings.general.autoInstallUpdates",
                             "settings.general.checkUpdates"}) {
        QWidget* control = child<QWidget>(pane, name);
        ASSERT_TRUE(control) << name;
        EXPECT_FALSE(control->isVisible()) << name;
    }
    auto* note = child<VLabel>(pane, "settings.general.packageManaged");
    ASSERT_TRUE(note);
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(), "Vistrel is installed and updated by your system's package manager.");
    EXPECT_TRUE(child<VLabel>(pane, "settings.general.version")->isVisible());
    QObject owner;
    EXPECT_FALSE(managed.makeCheckForUpdatesAction(&owner)->isVisible());

    // An updater of the application's own still offers them.
    makeUpdater(true, std::nullopt);
    EXPECT_FALSE(updater->comesFromPackageManager());
    UpdateSettings own(*updater, {});
    own.show();
    EXPECT_TRUE(child<QWidget>(own, "settings.general.autoCheckUpdates")->isVisible());
    EXPECT_TRUE(child<QWidget>(own, "settings.general.checkUpdates")->isVisible());
    EXPECT_FALSE(child<VLabel>(own, "settings.general.packageManaged"));
    EXPECT_TRUE(updater->makeCheckForUpdatesAction(&owner)->isVisible());

    std::shared_ptr<InMemorySettingsSuite> defaults = std::make_shared<InMemorySettingsSuite>();
    AccessibilityFlags flags;
    ThemeStore store{defaults, false, flags};
    ThemeContext::follow(&pane, ThemeScope::hub, store);
    pane.resize(520, pane.sizeHint().height());
    const QDir folder(vistrel::testpaths::build(u"/shell-screenshots"));
    QDir().mkpath(folder.path());
    QImage image(pane.size() * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    pane.render(&image);
    EXPECT_TRUE(image.save(folder.filePath("settings-updates-package-managed.png")));
}

} // namespace
} // namespace vistrel

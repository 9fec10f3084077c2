// The Shots tab: each control stores its setting at once, "Show" makes the Shots folder before
// showing it, and the shot shortcuts restore only their own defaults.

#include "Vistrel/settings/ShotsSettings.h"
#include "Vistrel/design/controls/VChip.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VToggle.h"
#include "Vistrel/platform/testing/FakeHotKeyGrabber.h"
#include "Vistrel/services/HotKeys.h"
#include "Vistrel/services/Permissions.h"
#include "Vistrel/settings/HotKeySettings.h"
#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"
#include "VistrelCore/shots/ShotStore.h"
#include "tests/support/QStringPrinter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using Action = HotKeys::Action;

class ShotsSettingsTest : public ::testing::Test {
protected:
    QTemporaryDir projects;
    QByteArray previous = qgetenv("VISTREL_PROJECTS");
    std::shared_ptr<InMemorySettingsSuite> defaults = std::make_shared<InMemorySettingsSuite>();
    HotKeys hotKeys{defaults, std::make_shared<FakeHotKeyGrabber>()};
    QString revealed;
    std::unique_ptr<ShotsSettings> pane;

    void SetUp() override {
        qputenv("VISTREL_PROJECTS", projects.path().toLocal8Bit());
        pane = std::make_unique<ShotsSettings>(ShotsSettings::Services{
            .settings = defaults, .hotKeys = &hotKeys, .revealFolder = [this](const QString& f) { revealed = f; }});
        pane->show();
    }
    void TearDown() override {
        pane.reset();
        if (previous.isEmpty()) qunsetenv("VISTREL_PROJECTS");
        else qputenv("VISTREL_PROJECTS", previous);
    }
    template <typename T> T* find(const QString& name) const {
        T* found = pane->findChild<T*>(name);
        EXPECT_TRUE(found) << name.toStdString();
        return found;
    }
};

// Whether our own windows appear in shots is said as it holds in the session: a Wayland desktop
// draws every window into what it shares.
TEST_F(ShotsSettingsTest, WhatTheTabSaysOfOurWindowsHoldsInTheSession) {
    const std::pair<SessionKind, const char*> cases[] = {
        {SessionKind::x11, "Vistrel's own windows never appear in shots."},
        {SessionKind::wayland, "Vistrel's own open windows can appear in shots"},
    };
    for (const auto& [session, says] : cases) {
        Permissions::setSession(session);
        const ShotsSettings tab(ShotsSettings::Services{.settings = defaults, .hotKeys = &hotKeys, .revealFolder = {}});
        QStringList texts;
        for (const VLabel* label : tab.findChildren<VLabel*>()) texts << label->text();
        EXPECT_EQ(texts.filter(QString::fromUtf8(says)).size(), 1) << texts.join(u'|').toStdString();
    }
    Permissions::setSession(SessionKind::x11);
}

TEST_F(ShotsSettingsTest, EachControlStoresItsSettingAtOnce) {
    EXPECT_EQ(pane->shown(), ShotSettings::read(nullptr)) << "nothing stored yet: the defaults";
    const struct {
        const char* control;
        QString key, stored;
    } cases[] = {
        {"settings.shots.copy", ShotSettings::copyKey, "false"},
        {"settings.shots.capsule", ShotSettings::capsuleKey, "false"},
        {"settings.shots.sound", ShotSettings::soundKey, "false"},
        {"settings.shots.cursor", ShotSettings::cursorKey, "true"},
        {"settings.shots.freeze", ShotSettings::freezeKey, "true"},
        {"settings.shots.desktopIcons", ShotSettings::desktopIconsKey, "true"},
    };
    for (const auto& c : cases) {
        find<VToggle>(QLatin1String(c.control))->click();
        EXPECT_EQ(defaults->text(c.key), c.stored) << c.control;
    }
    find<VChip>(QStringLiteral("settings.shots.format.jpeg"))->click();
    EXPECT_EQ(defaults->text(ShotSettings::formatKey), QStringLiteral("jpeg"));
    find<VChip>(QStringLiteral("settings.shots.timer.5"))->click();
    EXPECT_EQ(defaults->text(ShotSettings::timerKey), QStringLiteral("5"));

    // A choice made elsewhere since the pane opened is kept when the pane stores its own.
    defaults->setText(ShotSettings::modeKey, QStringLiteral("window"));
    find<VToggle>(QStringLiteral("settings.shots.copy"))->click();
    EXPECT_EQ(defaults->text(ShotSettings::modeKey), QStringLiteral("window"));
    EXPECT_EQ(defaults->text(ShotSettings::copyKey), QStringLiteral("true"));

    // A new pane shows what was stored.
    const ShotsSettings reopened({.settings = defaults});
    EXPECT_EQ(reopened.shown().format, ShotSettings::Format::jpeg);
    EXPECT_EQ(reopened.shown().timer, ShotSettings::Delay::five);
    EXPECT_FALSE(reopened.shown().shutterSound);
    EXPECT_FALSE(reopened.shortcuts()) << "no shortcuts without the hot keys";
}

TEST_F(ShotsSettingsTest, ShowMakesTheShotsFolderFirst) {
    const QString folder = ShotStore::folderURL();
    ASSERT_TRUE(folder.startsWith(projects.path()));
    ASSERT_FALSE(QDir(folder).exists());
    EXPECT_EQ(pane->shownFolder(), QDir::toNativeSeparators(folder));
    find<QAbstractButton>(QStringLiteral("settings.shots.showFolder"))->click();
    EXPECT_TRUE(QDir(folder).exists());
    EXPECT_EQ(revealed, folder);
}

TEST_F(ShotsSettingsTest, RestoringTheShotShortcutsLeavesTheRecordingOnesAlone) {
    const HotKeys::Shortcut chord{.keyCode = 0x6a, .modifiers = HotKeys::Shortcut::control | HotKeys::Shortcut::option};
    hotKeys.set(chord, Action::shotArea);
    hotKeys.set(chord, Action::toggleRecording);
    ASSERT_TRUE(pane->shortcuts());
    EXPECT_TRUE(pane->shortcuts()->recorder(Action::captureText));
    EXPECT_FALSE(pane->shortcuts()->recorder(Action::toggleRecording)) << "the recording shortcuts are under General";
    pane->shortcuts()->findChild<QAbstractButton*>(QStringLiteral("settings.hotkeys.restore"))->click();
    EXPECT_EQ(hotKeys.binding(Action::shotArea), HotKeys::defaultShortcut(Action::shotArea));
    EXPECT_EQ(hotKeys.binding(Action::toggleRecording), chord);
}

} // namespace
} // namespace vistrel

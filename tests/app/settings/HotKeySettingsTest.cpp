// The shortcut rows: recording a chord, what cancels or clears it, the conflict warning and
// restoring the section's own defaults.

#include "Vistrel/settings/HotKeySettings.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/platform/testing/FakeHotKeyGrabber.h"
#include "Vistrel/services/HotKeys.h"
#include "Vistrel/settings/ShortcutRecorder.h"
#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"
#include "tests/app/studio/StudioScreens.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/TestPaths.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using Action = HotKeys::Action;

// X key codes of the US layout.
constexpr quint32 kXY = 29, kXR = 27;

class HotKeySettingsTest : public ::testing::Test {
protected:
    std::shared_ptr<InMemorySettingsSuite> defaults = std::make_shared<InMemorySettingsSuite>();
    std::shared_ptr<FakeHotKeyGrabber> grabber = std::make_shared<FakeHotKeyGrabber>();
    HotKeys hotKeys{defaults, grabber};
    HotKeySettings section{hotKeys,
                           QStringLiteral("Keyboard shortcuts"),
                           {Action::toggleRecording, Action::togglePause, Action::discard, Action::showHUD}};
    int beeps = 0;

    void SetUp() override {
        hotKeys.registerActions({});
        section.show();
        recorder()->setBeep([this] { ++beeps; });
    }
    ShortcutRecorder* recorder(Action action = Action::toggleRecording) const {
        return section.recorder(action);
    }
    // A key press delivered to `target` as the desktop would: the application sees it first.
    static void press(QWidget* target, int key, Qt::KeyboardModifiers modifiers, quint32 scanCode = 0) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers, scanCode, 0, 0);
        QApplication::sendEvent(target, &event);
    }
};

TEST_F(HotKeySettingsTest, RecordsAChordWithCtrlAltOrSuperAndGrabsItAtOnce) {
    EXPECT_EQ(recorder()->text(), QStringLiteral("Ctrl+Alt+Super+R"));
    EXPECT_EQ(recorder()->objectName(), QStringLiteral("settings.hotkey.1"));
    const QColor idleText = recorder()->palette().color(QPalette::ButtonText);
    recorder()->click();
    EXPECT_EQ(recorder()->text(), QStringLiteral("Type shortcut…"));
    EXPECT_EQ(recorder()->palette().color(QPalette::ButtonText),
              ThemeContext::color(recorder(), VColor::violet));

    press(recorder(), Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_EQ(beeps, 0) << "a modifier alone starts a chord";
    press(recorder(), Qt::Key_Y, Qt::ShiftModifier, kXY);
    EXPECT_EQ(beeps, 1) << "Shift alone is not enough";
    EXPECT_TRUE(recorder()->isRecording());

    press(recorder(), Qt::Key_Y, Qt::ShiftModifier | Qt::MetaModifier | Qt::ControlModifier, kXY);
    EXPECT_FALSE(recorder()->isRecording());
    EXPECT_EQ(recorder()->text(), QStringLiteral("Ctrl+Shift+Super+Y"));
    EXPECT_EQ(recorder()->palette().color(QPalette::ButtonText), idleText);
    const HotKeys::Shortcut recorded{16, HotKeys::Shortcut::control | HotKeys::Shortcut::shift |
                                             HotKeys::Shortcut::command};
    EXPECT_EQ(hotKeys.binding(Action::toggleRecording), recorded);
    EXPECT_EQ(defaults->data(HotKeys::settingsKey(Action::toggleRecording)), recorded.toJson());
    // Grabbed on the desktop under the action's id: pressing it fires the action.
    FakeHotKeyGrabber::Chord chord{16, {.control = true, .alt = false, .shift = true, .super = true}};
    EXPECT_EQ(grabber->grabs.at(1), chord);
}

TEST_F(HotKeySettingsTest, EscapeKeepsTheShortcutAndBackspaceClearsIt) {
    auto* field = new QLineEdit(&section);
    field->show();
    recorder()->click();
    press(field, Qt::Key_A, Qt::NoModifier, 38);
    EXPECT_TRUE(field->text().isEmpty()) << "keys while recording reach no other control";
    press(field, Qt::Key_Escape, Qt::NoModifier);
    EXPECT_FALSE(recorder()->isRecording());
    EXPECT_EQ(recorder()->text(), QStringLiteral("Ctrl+Alt+Super+R"));

    recorder()->click();
    press(field, Qt::Key_Backspace, Qt::NoModifier);
    EXPECT_EQ(recorder()->text(), QStringLiteral("None"));
    EXPECT_FALSE(hotKeys.binding(Action::toggleRecording));
    EXPECT_EQ(defaults->data(HotKeys::settingsKey(Action::toggleRecording)), QByteArray());
    EXPECT_FALSE(grabber->grabs.contains(1));

    // Not recording: typing works normally again.
    press(field, Qt::Key_A, Qt::NoModifier, 38);
    QKeyEvent typed(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(field, &typed);
    EXPECT_EQ(field->text(), QStringLiteral("a"));
}

TEST_F(HotKeySettingsTest, HidingTheSectionStopsRecording) {
    recorder()->click();
    section.hide();
    EXPECT_FALSE(recorder()->isRecording());
}

TEST_F(HotKeySettingsTest, AChordAnotherClientHoldsShowsTheWarningUntilRebound) {
    EXPECT_FALSE(section.showsConflict(Action::togglePause));
    grabber->heldElsewhere.insert({15, {.control = true, .alt = true, .shift = false, .super = false}});
    ShortcutRecorder* pause = recorder(Action::togglePause);
    pause->click();
    press(pause, Qt::Key_R, Qt::ControlModifier | Qt::AltModifier, kXR);
    EXPECT_EQ(hotKeys.conflicts(), std::set<Action>{Action::togglePause});
    EXPECT_TRUE(section.showsConflict(Action::togglePause));
    EXPECT_FALSE(section.showsConflict(Action::toggleRecording));

    pause->click();
    press(pause, Qt::Key_Y, Qt::ControlModifier | Qt::AltModifier, kXY);
    EXPECT_FALSE(section.showsConflict(Action::togglePause));
}

TEST_F(HotKeySettingsTest, RestoreDefaultsResetsOnlyTheSectionsActions) {
    hotKeys.set(std::nullopt, Action::showHUD);
    const HotKeys::Shortcut shotKey{16, HotKeys::Shortcut::control};
    hotKeys.set(shotKey, Action::shotArea);
    section.findChild<QAbstractButton*>(QStringLiteral("settings.hotkeys.restore"))->click();
    EXPECT_EQ(hotKeys.binding(Action::showHUD), HotKeys::defaultShortcut(Action::showHUD));
    EXPECT_EQ(recorder(Action::showHUD)->text(), QStringLiteral("Ctrl+Alt+Super+H"));
    EXPECT_EQ(hotKeys.binding(Action::shotArea), shotKey) << "not in this section";
}

// Where nothing reaches us, each row gives the command its desktop shortcut runs instead of a
// chord that would never fire.
TEST(HotKeySettingsDesktopTest, ADesktopWithoutGrabsGivesEachActionsCommandToBind) {
    auto grabber = std::make_shared<FakeHotKeyGrabber>();
    grabber->desktopReach = HotKeyGrabber::Reach::none;
    HotKeys hotKeys{std::make_shared<InMemorySettingsSuite>(), grabber};
    hotKeys.registerActions({});
    HotKeySettings section{hotKeys, QStringLiteral("Keyboard shortcuts"), {Action::toggleRecording, Action::showHUD}};
    EXPECT_EQ(section.recorder(Action::toggleRecording), nullptr);
    EXPECT_FALSE(section.showsConflict(Action::toggleRecording)) << "refused grabs are no conflict here";
    EXPECT_NE(section.findChild<QWidget*>(QStringLiteral("settings.hotkeys.desktopNote")), nullptr);
    const QString program = QCoreApplication::applicationFilePath();
    EXPECT_EQ(section.desktopCommand(Action::toggleRecording), program + " --shortcut toggle-recording");
    EXPECT_EQ(section.desktopCommand(Action::showHUD), program + " --shortcut show-hud");

    section.findChild<QAbstractButton*>(QStringLiteral("settings.hotkey.copy.toggle-recording"))->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), program + " --shortcut toggle-recording");

    // For review by eye, dark and light.
    QDir().mkpath(vistrel::testpaths::build(u"/screenshots/wayland"));
    for (const auto& [name, theme] : StudioScreens::looks())
        if (name == u"midnight" || name == u"mono_white")
            StudioScreens::render(&section, theme, 560).save(vistrel::testpaths::build(u"/screenshots/wayland/desktop-shortcuts-") + name + ".png");
}

} // namespace
} // namespace vistrel

// The shortcut rows on the desktop rig: a chord recorded in the settings is grabbed on the X
// server at once and fires from any application, and a chord another client holds shows its
// warning until the user picks another.

#include "Vistrel/platform/linux/x11/XcbHotKeyGrabber.h"
#include "Vistrel/services/HotKeys.h"
#include "Vistrel/settings/HotKeySettings.h"
#include "Vistrel/settings/ShortcutRecorder.h"
#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"
#include "tests/support/DesktopRig.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/SyntheticInput.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <gtest/gtest.h>

#include <cstdlib>

namespace vistrel {
namespace {

using Action = HotKeys::Action;

constexpr std::uint32_t kControl = 0xffe3, kAlt = 0xffe9, kSuper = 0xffeb, kP = 0x70, kR = 0x72, kY = 0x79;

// Runs the event loop until `done` holds or two seconds pass, then a little longer so that an
// unwanted delivery would show.
template <typename Done> void runEventsUntil(Done done) {
    const QDeadlineTimer deadline(2000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    const QDeadlineTimer settle(200);
    while (!settle.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Another X client of the rig, to learn key codes and to hold chords.
class OtherClient {
public:
    explicit OtherClient(const QString& display)
        : connection_(xcb_connect(display.toLocal8Bit().constData(), nullptr)),
          symbols_(xcb_key_symbols_alloc(connection_)) {}
    ~OtherClient() {
        xcb_key_symbols_free(symbols_);
        xcb_disconnect(connection_);
    }
    xcb_keycode_t keycode(std::uint32_t keysym) const {
        xcb_keycode_t* codes = xcb_key_symbols_get_keycode(symbols_, keysym);
        const xcb_keycode_t code = codes ? codes[0] : 0;
        std::free(codes);
        return code;
    }
    bool hold(std::uint32_t keysym) {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const std::uint16_t chord = XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_4;
        xcb_generic_error_t* error =
            xcb_request_check(connection_, xcb_grab_key_checked(connection_, 1, root, chord, keycode(keysym),
                                                                XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
        std::free(error);
        return !error;
    }

private:
    xcb_connection_t* connection_;
    xcb_key_symbols_t* symbols_;
};

TEST(ShortcutSettingsRigTest, ARecordedShortcutWorksSystemWideAtOnce) {
    DesktopRig rig(DesktopRig::Options{.sound = false});
    OtherClient other(rig.display());
    ASSERT_TRUE(other.hold(kP)) << "another application holds Ctrl+Alt+Super+P";

    auto grabber = std::make_shared<XcbHotKeyGrabber>(rig.display());
    ASSERT_TRUE(grabber->isConnected());
    HotKeys hotKeys(std::make_shared<InMemorySettingsSuite>(), grabber);
    std::map<Action, int> fired;
    std::map<Action, HotKeys::Handler> handlers;
    for (const Action action : HotKeys::allActions)
        handlers[action] = [&fired, action] { ++fired[action]; };
    hotKeys.registerActions(std::move(handlers));

    HotKeySettings section(hotKeys, QStringLiteral("Keyboard shortcuts"),
                           {Action::toggleRecording, Action::togglePause, Action::discard, Action::showHUD});
    section.show();
    EXPECT_TRUE(section.showsConflict(Action::togglePause));
    EXPECT_FALSE(section.showsConflict(Action::toggleRecording));

    // The user records Ctrl+Alt+Super+Y for recording, typed into the settings window.
    ShortcutRecorder* recording = section.recorder(Action::toggleRecording);
    recording->click();
    QKeyEvent chord(QEvent::KeyPress, Qt::Key_Y, Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier,
                    other.keycode(kY), kY, 0);
    QCoreApplication::sendEvent(recording, &chord);
    EXPECT_EQ(recording->text(), QStringLiteral("Ctrl+Alt+Super+Y"));

    SyntheticInput input(rig.display());
    input.keys({kControl, kAlt, kSuper, kY});
    runEventsUntil([&] { return fired[Action::toggleRecording] > 0; });
    EXPECT_EQ(fired[Action::toggleRecording], 1) << "the new chord fires from the desktop";
    input.keys({kControl, kAlt, kSuper, kR});
    runEventsUntil([] { return false; });
    EXPECT_EQ(fired[Action::toggleRecording], 1) << "the old chord is released";

    // The held chord: rebinding pause to a free one clears the warning and works.
    ShortcutRecorder* pause = section.recorder(Action::togglePause);
    pause->click();
    QKeyEvent free(QEvent::KeyPress, Qt::Key_R, Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier,
                   other.keycode(kR), kR, 0);
    QCoreApplication::sendEvent(pause, &free);
    EXPECT_FALSE(section.showsConflict(Action::togglePause));
    input.keys({kControl, kAlt, kSuper, kR});
    runEventsUntil([&] { return fired[Action::togglePause] > 0; });
    EXPECT_EQ(fired[Action::togglePause], 1);
}

} // namespace
} // namespace vistrel

// Hot keys on the desktop rig: grabs on the root window of Xvfb, pressed through XTest, and a
// second X client that holds a chord first.

#include "Vistrel/platform/linux/x11/XcbHotKeyGrabber.h"
#include "Vistrel/platform/linux/x11/XcbInputSource.h"
#include "Vistrel/services/HotKeys.h"

#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"
#include "tests/support/DesktopRig.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/SyntheticInput.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace vistrel {
namespace {

using Action = HotKeys::Action;

constexpr std::uint32_t kControl = 0xffe3, kAlt = 0xffe9, kSuper = 0xffeb, kEscape = 0xff1b, kF5 = 0xffc2,
                        kR = 0x72, kY = 0x79;

// Runs the event loop until `done` holds or two seconds pass, then a little longer so that a
// second, unwanted delivery would show.
template <typename Done>
void runEventsUntil(Done done) {
    const QDeadlineTimer deadline(2000);
    while (!done() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    const QDeadlineTimer settle(200);
    while (!settle.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

std::map<Action, HotKeys::Handler> countingHandlers(std::map<Action, int>& counts) {
    std::map<Action, HotKeys::Handler> handlers;
    for (const Action action : HotKeys::allActions) handlers[action] = [&counts, action] {
        EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
        ++counts[action];
    };
    return handlers;
}

TEST(XcbHotKeyGrabberTest, PressedHotKeysFireOnceAndTemporaryKeysComeAndGo) {
    DesktopRig rig(DesktopRig::Options{.sound = false});
    auto grabber = std::make_shared<XcbHotKeyGrabber>(rig.display());
    ASSERT_TRUE(grabber->isConnected());
    HotKeys hotKeys(std::make_shared<InMemorySettingsSuite>(), grabber);
    EXPECT_EQ(hotKeys.label(Action::toggleRecording), QStringLiteral("Ctrl+Alt+Super+R")) << "named by the server's layout";

    std::map<Action, int> counts;
    hotKeys.registerActions(countingHandlers(counts));
    EXPECT_TRUE(hotKeys.conflicts().empty());
    SyntheticInput input(rig.display());
    input.keys({kControl, kAlt, kSuper, kR});
    runEventsUntil([&] { return counts[Action::toggleRecording] > 0; });
    EXPECT_EQ(counts, (std::map<Action, int>{{Action::toggleRecording, 1}}));

    input.keys({kControl, kAlt, kR});
    input.keys({kR});
    runEventsUntil([] { return false; });
    EXPECT_EQ(counts[Action::toggleRecording], 1) << "other chords of the key are not ours";

    int escapes = 0;
    int returns = 0;
    hotKeys.registerSessionKeys({{53, [&] { ++escapes; }}, {36, [&] { ++returns; }}});
    input.keys({kEscape});
    runEventsUntil([&] { return escapes > 0; });
    EXPECT_EQ(escapes, 1);
    EXPECT_EQ(returns, 0);

    hotKeys.unregisterSessionKeys();
    input.keys({kEscape});
    runEventsUntil([] { return false; });
    EXPECT_EQ(escapes, 1) << "released with the session";
}

TEST(XcbHotKeyGrabberTest, AChordAnotherClientHoldsIsAConflictUntilRebound) {
    DesktopRig rig(DesktopRig::Options{.sound = false});

    // Another application holds ⌃⌥⌘R.
    xcb_connection_t* other = xcb_connect(rig.display().toLocal8Bit().constData(), nullptr);
    ASSERT_FALSE(xcb_connection_has_error(other));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(other)).data->root;
    xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(other);
    xcb_keycode_t* codes = xcb_key_symbols_get_keycode(symbols, kR);
    ASSERT_TRUE(codes && codes[0]);
    const std::uint16_t chord = XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_4;
    xcb_generic_error_t* error = xcb_request_check(
        other, xcb_grab_key_checked(other, 1, root, chord, codes[0], XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    ASSERT_EQ(error, nullptr);
    std::free(codes);
    xcb_key_symbols_free(symbols);

    auto grabber = std::make_shared<XcbHotKeyGrabber>(rig.display());
    HotKeys hotKeys(std::make_shared<InMemorySettingsSuite>(), grabber);
    std::map<Action, int> counts;
    hotKeys.registerActions(countingHandlers(counts));
    EXPECT_EQ(hotKeys.conflicts(), std::set<Action>{Action::toggleRecording});

    hotKeys.set(HotKeys::Shortcut{16, HotKeys::defaultShortcut(Action::toggleRecording).modifiers},
                Action::toggleRecording); // ⌃⌥⌘Y
    EXPECT_TRUE(hotKeys.conflicts().empty());
    EXPECT_EQ(hotKeys.label(Action::toggleRecording), QStringLiteral("Ctrl+Alt+Super+Y"));
    SyntheticInput input(rig.display());
    input.keys({kControl, kAlt, kSuper, kY});
    runEventsUntil([&] { return counts[Action::toggleRecording] > 0; });
    EXPECT_EQ(counts[Action::toggleRecording], 1);

    xcb_disconnect(other);
}

// The rig tests wait for an application's hot key by asking whether the chord is held, which
// takes the chord for a moment when it is not: an application grabbing it meanwhile, as one that
// is starting does, must never find it taken.
TEST(XcbHotKeyGrabberTest, TheRigAskingWhetherAChordIsHeldNeverRefusesItToTheApplication) {
    DesktopRig rig(DesktopRig::Options{.sound = false});
    XcbHotKeyGrabber grabber(rig.display());
    ASSERT_TRUE(grabber.isConnected());
    constexpr std::uint16_t kControlAltSuper = XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_4;
    constexpr std::uint32_t kPositionOfR = 15;
    std::atomic<bool> done = false;
    std::atomic<int> asked = 0;
    std::thread asking([&] {
        SyntheticInput input(rig.display());
        while (!done) {
            input.chordGrabbed(kR, kControlAltSuper);
            ++asked;
        }
    });
    const QDeadlineTimer started(10000);
    while (asked == 0 && !started.hasExpired()) QThread::msleep(1);
    constexpr int kGrabs = 1000;
    int refused = 0;
    for (int round = 0; round < kGrabs; ++round) {
        if (!grabber.grab(1, kPositionOfR, {.control = true, .alt = true, .super = true})) ++refused;
        grabber.release(1);
    }
    done = true;
    asking.join();
    EXPECT_GT(asked, 0);
    EXPECT_EQ(refused, 0) << "of " << kGrabs << " grabs made while the rig asked " << asked << " times";
}

TEST(XcbHotKeyGrabberTest, AnFKeyHotKeyIsNamedLikeTheChordTheInputSourceRecords) {
    // The stop of a take leaves recorded chords equal to a hot-key label out of the input log.
    DesktopRig rig(DesktopRig::Options{.sound = false});
    std::mutex mutex;
    QStringList recorded;
    XcbInputSource source(rig.display());
    InputEventSource::Callbacks callbacks;
    callbacks.keyPressed = [&](const InputEventSource::KeyPress& press) {
        const std::lock_guard lock(mutex);
        recorded.append(KeyNames::chordText(press.modifiers, press.keysym));
    };
    ASSERT_EQ(source.start(callbacks), InputEventSource::Coverage::mouseAndKeyboard);

    auto grabber = std::make_shared<XcbHotKeyGrabber>(rig.display());
    HotKeys hotKeys(std::make_shared<InMemorySettingsSuite>(), grabber);
    std::map<Action, int> counts;
    hotKeys.registerActions(countingHandlers(counts));
    // With Control and Alt held the server takes F5 itself (it switches consoles): a conflict.
    hotKeys.set(HotKeys::Shortcut{96, HotKeys::defaultShortcut(Action::captureText).modifiers}, Action::captureText);
    EXPECT_EQ(hotKeys.conflicts(), std::set<Action>{Action::captureText});
    hotKeys.set(HotKeys::Shortcut{96, HotKeys::Shortcut::control | HotKeys::Shortcut::command}, Action::captureText);
    EXPECT_TRUE(hotKeys.conflicts().empty());
    EXPECT_EQ(hotKeys.label(Action::captureText), QStringLiteral("Ctrl+Super+F5"));

    SyntheticInput input(rig.display());
    input.keys({kControl, kSuper, kF5});
    const auto chordRecorded = [&] {
        const std::lock_guard lock(mutex);
        return recorded.contains(QStringLiteral("⌃⌘F5"));
    };
    runEventsUntil([&] { return counts[Action::captureText] > 0 && chordRecorded(); });
    source.stop();
    EXPECT_EQ(counts[Action::captureText], 1);
    EXPECT_TRUE(chordRecorded()) << recorded.join(u' ').toStdString();
    EXPECT_TRUE(hotKeys.boundLabels().contains(QStringLiteral("⌃⌘F5")));
}

} // namespace
} // namespace vistrel

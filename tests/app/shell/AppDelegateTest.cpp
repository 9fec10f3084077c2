#include "Vistrel/platform/testing/FakeHotKeyGrabber.h"
#include "Vistrel/services/HotKeys.h"
#include "Vistrel/shell/AppDelegate.h"
#include "Vistrel/shell/HotKeyActions.h"
#include "VistrelCore/platform/SettingsSuite.h"
#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"
#include "tests/app/shell/ShellFakes.h"
#include "tests/support/QStringPrinter.h"

#include <QThreadPool>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

class AppDelegateTest : public ::testing::Test {
protected:
    QStringList log;
    FakeShellRecorder recorder{log};
    FakeShellActions actions{log};
    bool quitAnswer = true;
    QList<int> asked;
    AppDelegate delegate{recorder, actions, [this](int running) {
                             asked << running;
                             return quitAnswer;
                         }};
    int quits = 0;
    void SetUp() override { QObject::connect(&delegate, &AppDelegate::readyToQuit, [this] { ++quits; }); }
};

TEST_F(AppDelegateTest, QuitSavesAsksAboutExportsAndWaitsForTheTake) {
    // Idle, no exports: saved, then quits at once.
    delegate.requestQuit();
    EXPECT_EQ(log, QStringList{"saveAllEditors"});
    EXPECT_EQ(quits, 1);
}

TEST_F(AppDelegateTest, KeepExportingCancelsTheQuitButTheEditorsAreSaved) {
    actions.exports = 2;
    quitAnswer = false;
    delegate.requestQuit();
    EXPECT_EQ(asked, QList<int>{2});
    EXPECT_EQ(log, QStringList{"saveAllEditors"});
    EXPECT_EQ(quits, 0);
    EXPECT_FALSE(delegate.isQuitting());
    EXPECT_EQ(AppDelegate::cancelExportsQuestion(1), "Quit and cancel 1 export?");
    EXPECT_EQ(AppDelegate::cancelExportsQuestion(2), "Quit and cancel 2 exports?");

    quitAnswer = true;
    delegate.requestQuit();
    EXPECT_EQ(log, (QStringList{"saveAllEditors", "saveAllEditors", "cancelAllExports"}));
    EXPECT_EQ(quits, 1);
}

TEST_F(AppDelegateTest, ATakeUnderWayIsStoppedAndAwaitedOnceHoweverOftenQuitIsAsked) {
    recorder.current = ShellRecorder::State::recording;
    delegate.requestQuit();
    delegate.requestQuit(); // the menu, then SIGTERM: one quit
    EXPECT_EQ(log, (QStringList{"saveAllEditors", "recorder.stopAndWait"}));
    EXPECT_EQ(quits, 0);
    ASSERT_TRUE(recorder.stopAndWaitDone);
    recorder.stopAndWaitDone();
    EXPECT_EQ(log, (QStringList{"saveAllEditors", "recorder.stopAndWait", "saveAllEditors"}));
    EXPECT_EQ(quits, 1);
}

TEST_F(AppDelegateTest, HotKeysRunTheirActions) {
    using State = ShellRecorder::State;
    using Key = AppDelegate::HotKey;
    const std::vector<std::tuple<Key, State, QStringList>> cases = {
        {Key::toggleRecording, State::idle, {"recorder.toggle hotkey"}},
        {Key::togglePause, State::recording, {"recorder.pause"}},
        {Key::togglePause, State::paused, {"recorder.resume"}},
        {Key::togglePause, State::countdown, {}},
        {Key::togglePause, State::preparing, {}},
        {Key::togglePause, State::finishing, {}},
        {Key::togglePause, State::idle, {}},
        {Key::discard, State::recording, {"recorder.discard"}},
        {Key::showHUD, State::idle, {"hud.toggle"}},
        {Key::shotDisplay, State::idle, {"shot display"}},
        {Key::shotArea, State::idle, {"shot area"}},
        {Key::shotWindow, State::idle, {"shot window"}},
        {Key::shotScrolling, State::idle, {"shot scrolling"}},
        {Key::captureText, State::idle, {"captureText"}},
    };
    for (const auto& [key, state, expected] : cases) {
        log.clear();
        recorder.current = state;
        delegate.handleHotKey(key);
        EXPECT_EQ(log, expected) << int(key) << " in state " << int(state);
    }
}

TEST_F(AppDelegateTest, EachRegisteredHotKeyRunsItsOwnAction) {
    HotKeys hotKeys(std::make_shared<InMemorySettingsSuite>(), std::make_shared<FakeHotKeyGrabber>());
    registerHotKeyActions(hotKeys, delegate);
    recorder.current = ShellRecorder::State::recording;
    const QStringList expected = {"recorder.toggle hotkey", "recorder.pause", "recorder.discard", "hud.toggle",
                            "shot display",           "shot area",      "shot window",      "shot scrolling",
                            "captureText"};
    for (const HotKeys::Action action : HotKeys::allActions) hotKeys.fire(static_cast<std::uint32_t>(action));
    EXPECT_EQ(log, expected);
}

TEST_F(AppDelegateTest, ReopenBringsBackAMinimisedHubOnlyWhenNothingIsVisible) {
    EXPECT_FALSE(delegate.handleReopen(false, true));
    EXPECT_EQ(log, QStringList{"hub.show"});
    log.clear();
    EXPECT_TRUE(delegate.handleReopen(true, true));
    EXPECT_TRUE(delegate.handleReopen(false, false));
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(AppDelegateTest, LaunchMakesTheTokenAndStopsEarlyUnderUserInterfaceTests) {
    auto suite = std::make_shared<InMemorySettingsSuite>();
    installSharedSettingsSuite(suite);
    QList<bool> launches;
    QObject::connect(&delegate, &AppDelegate::launched, [&](bool full) { launches << full; });
    delegate.finishLaunching(true);
    QThreadPool::globalInstance()->waitForDone(); // made on the pool
    EXPECT_EQ(suite->text(QStringLiteral("remoteControlToken")).value_or(QString()).size(), 64);
    delegate.finishLaunching(false);
    EXPECT_EQ(launches, (QList<bool>{false, true}));
}

} // namespace
} // namespace vistrel

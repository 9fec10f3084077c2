#include "Vistrel/shell/AppIntents.h"
#include "tests/app/shell/ShellFakes.h"
#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

struct IntentCase {
    ShellRecorder::State state;
    ShellRecorder::State afterStart;
    bool permissionMissing;
    QString reply;
    QStringList log;
};

class AppIntentsTest : public ::testing::Test {
protected:
    QStringList log;
    FakeShellRecorder recorder{log};
    FakeShellActions actions{log};
    AppIntents intents{recorder, actions};
};

TEST_F(AppIntentsTest, StartRecordingAnswersWhatHappened) {
    using State = ShellRecorder::State;
    const std::vector<IntentCase> cases = {
        {State::countdown, State::recording, false, "Vistrel is already recording.", {}},
        {State::recording, State::recording, false, "Vistrel is already recording.", {}},
        {State::idle, State::idle, true,
         "Vistrel needs screen capture permission. Allow it in the desktop settings, then try again.",
         {"recorder.start"}},
        {State::idle, State::idle, false, "Vistrel couldn't start recording. Open Vistrel to see why.",
         {"recorder.start"}},
        {State::idle, State::countdown, false, "Recording started.",
         {"recorder.start", "capture notice recording by another app"}},
    };
    for (const auto& c : cases) {
        log.clear();
        recorder.current = c.state;
        recorder.afterStart = c.afterStart;
        recorder.permissionMissing = c.permissionMissing;
        QString reply;
        intents.startRecording([&](const QString& text) { reply = text; });
        EXPECT_EQ(reply, c.reply);
        EXPECT_EQ(log, c.log) << c.reply.toStdString();
    }
}

TEST_F(AppIntentsTest, StopRecordingCancelsACountdownStopsATakeAndOtherwiseSaysSo) {
    using State = ShellRecorder::State;
    const std::vector<std::tuple<State, QString, QStringList>> cases = {
        {State::countdown, "Recording cancelled.", {"recorder.cancelCountdown"}},
        {State::recording, "Recording stopped.", {"recorder.stop remote"}},
        {State::paused, "Recording stopped.", {"recorder.stop remote"}},
        {State::idle, "Vistrel isn't recording.", {}},
        {State::preparing, "Vistrel isn't recording.", {}},
        {State::finishing, "Vistrel isn't recording.", {}},
    };
    for (const auto& [state, expected, expectedLog] : cases) {
        log.clear();
        recorder.current = state;
        QString reply;
        intents.stopRecording([&](const QString& text) { reply = text; });
        EXPECT_EQ(reply, expected);
        EXPECT_EQ(log, expectedLog);
    }
}

TEST_F(AppIntentsTest, ScreenshotsNameTheCallerFirstAndTakeAnAreaByDefault) {
    intents.takeScreenshot(QString());
    intents.takeScreenshot(QStringLiteral("display"));
    intents.takeScreenshot(QStringLiteral("scrolling"));
    intents.openHub();
    intents.captureText();
    EXPECT_EQ(log, (QStringList{"capture notice shot by another app", "shot area", "capture notice shot by another app",
                                "shot display", "capture notice shot by another app", "shot area", "activate",
                                "hub.show", "captureText"}));
}

} // namespace
} // namespace vistrel

// The application records on a private desktop with its real recorder: a take started over the
// desktop action on the session bus and stopped with the stop hot key ends as a ready package, and
// a take under way when the application is told to quit is finished before it ends.

#include "tests/app/shell/RigAppFixture.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/X11Windows.h"

#include <QThread>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using AppRecordingRigTest = RigAppFixture;

TEST_F(AppRecordingRigTest, ATakeStartedOnTheBusAndStoppedWithTheHotKeyIsReady) {
    launch();
    const std::optional<ProjectPackage> take = recordTakeStoppedByHotKey();
    ASSERT_TRUE(take);
    EXPECT_TRUE(recordingLogLines(*take).contains(QStringLiteral("stopped via: hotkey")));
    EXPECT_GT(take->load().sourceDuration, 1.0);
    EXPECT_EQ(packages().size(), 1u);
}

TEST_F(AppRecordingRigTest, QuittingDuringATakeFinishesItFirst) {
    launch();
    EXPECT_EQ(callAction(QStringLiteral("StartRecording")), QStringLiteral("('Recording started.',)"));
    ASSERT_TRUE(waitForPackage(RecordingState::recording, 20000)) << "no take was prepared";
    QThread::msleep(3000 + 2000);

    app.terminate();
    ASSERT_TRUE(app.waitForFinished(90000)) << "quitting never ended";
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app.exitCode(), 0);
    const std::vector<ProjectPackage> takes = packages();
    ASSERT_EQ(takes.size(), 1u);
    EXPECT_EQ(takes.front().load().state, RecordingState::ready);
    EXPECT_TRUE(recordingLogLines(takes.front()).contains(QStringLiteral("stopped via: remote")));
}

} // namespace
} // namespace vistrel

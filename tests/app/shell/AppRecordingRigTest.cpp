// The application records on a private desktop with its real recorder: a take started over the
// desktop action on the session bus and stopped with the stop hot key ends as a ready package, and
// a take under way when the application is told to quit is finished before it ends.

#include "VistrelCore/project/ProjectStore.h"
#include "tests/support/DesktopRig.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/SyntheticInput.h"
#include "tests/support/X11Windows.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

constexpr std::uint32_t kControl = 0xffe3, kAlt = 0xffe9, kSuper = 0xffeb, kR = 0x72;

QStringList logLines(const ProjectPackage& package) {
    QFile file(package.fileURL(QStringLiteral("recording-log.txt")));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
}

class AppRecordingRigTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(home.isValid()); }

    void TearDown() override {
        if (app.state() == QProcess::NotRunning) return;
        app.kill();
        app.waitForFinished(10000);
    }

    QString projects() const { return home.filePath(QStringLiteral("Projects")); }

    void launch() {
        QProcessEnvironment env = rig.environment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        env.insert(ProjectStore::projectsRootVariable, projects());
        app.setProcessEnvironment(env);
        app.setProcessChannelMode(QProcess::ForwardedChannels);
        app.start(QStringLiteral(VISTREL_APP_EXECUTABLE), {});
        ASSERT_TRUE(app.waitForStarted(5000));
        ASSERT_TRUE(X11Windows(rig.display()).waitFor(QStringLiteral("Vistrel"), 20000)) << "the Hub never showed";
    }

    // Calls a desktop action and answers its reply text.
    QString callAction(const QString& method) const {
        QProcess bus;
        bus.setProcessEnvironment(rig.environment());
        bus.start(QStringLiteral("gdbus"), {"call", "--session", "--dest", "com.vistrel.Vistrel", "--object-path",
                                            "/com/vistrel/Vistrel", "--method", "com.vistrel.Vistrel." + method});
        if (!bus.waitForFinished(60000)) return QStringLiteral("no answer");
        return QString::fromUtf8(bus.readAllStandardOutput() + bus.readAllStandardError()).trimmed();
    }

    std::vector<ProjectPackage> packages() const { return ProjectStore::listProjectsOrEmpty(projects()); }

    // Waits until one package is in the state and answers it.
    std::optional<ProjectPackage> waitForPackage(RecordingState state, int milliseconds) const {
        const QDeadlineTimer deadline(milliseconds);
        while (!deadline.hasExpired()) {
            for (const ProjectPackage& package : packages()) {
                try {
                    if (package.load().state == state) return package;
                } catch (const std::exception&) {
                    // Still being written.
                }
            }
            QThread::msleep(200);
        }
        return std::nullopt;
    }

    DesktopRig rig{DesktopRig::Options{}};
    QTemporaryDir home;
    QProcess app;
};

TEST_F(AppRecordingRigTest, ATakeStartedOnTheBusAndStoppedWithTheHotKeyIsReady) {
    launch();
    // The hot keys are grabbed once the launch's repair of interrupted takes is done.
    QThread::msleep(1500);
    EXPECT_EQ(callAction(QStringLiteral("StartRecording")), QStringLiteral("('Recording started.',)"));
    ASSERT_TRUE(waitForPackage(RecordingState::recording, 20000)) << "no take was prepared";
    QThread::msleep(3000 + 2000); // the countdown, then two seconds of recording

    SyntheticInput(rig.display()).keys({kControl, kAlt, kSuper, kR});
    const std::optional<ProjectPackage> take = waitForPackage(RecordingState::ready, 90000);
    ASSERT_TRUE(take) << "the take never became ready";
    EXPECT_TRUE(logLines(*take).contains(QStringLiteral("stopped via: hotkey")));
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
    EXPECT_TRUE(logLines(takes.front()).contains(QStringLiteral("stopped via: remote")));
}

} // namespace
} // namespace vistrel

// A take whose process is killed with SIGKILL mid-way: the package it leaves (fragmented screen
// file, the project still "recording", the last flushed input log) is recovered at the next
// launch, or set aside when its screen file is gone. The take runs in a child process: this test
// binary again, running only the disabled child test below, recording the display of the rig the
// parent started (so the rig outlives the killed child).

#include "Vistrel/platform/OwnWindows.h"
#include "Vistrel/AppBackends.h"
#include "Vistrel/platform/linux/x11/XcbScreenGrabber.h"
#include "Vistrel/recording/RecordingController.h"
#include "Vistrel/capture/RecordingRecovery.h"
#include "VistrelCore/inputs/InputLogJournal.h"
#include "VistrelCore/project/ProjectStore.h"

#include "core/support/FullDisk.h"
#include "tests/core/project/StoreTestEnvironment.h"
#include "tests/support/DesktopRig.h"
#include "tests/support/PatternWindow.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/SyntheticInput.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

namespace vistrel {
namespace {

// Set in the child to the display it records.
const char* const kChildVariable = "VISTREL_CRASH_TEST_CHILD_DISPLAY";

// Only in the child: records the rig's main display until the parent kills the process.
TEST(RecordingCrashChild, DISABLED_TakeRunsUntilKilled) {
    const QString display = qEnvironmentVariable(kChildVariable);
    if (display.isEmpty()) GTEST_SKIP();
    OwnWindows ownWindows;
    XcbScreenGrabber lister(ownWindows, display);
    std::optional<std::uint32_t> mainDisplay;
    for (const ScreenDisplay& screen : lister.displays())
        if (screen.isMain) mainDisplay = screen.id;
    ASSERT_TRUE(mainDisplay);
    AppBackends backends(ownWindows, display);
    RecordingController::Environment env;
    backends.fill(env);
    env.freeDiskSpace = [] { return std::nullopt; };
    RecordingController recorder(std::move(env));
    recorder.countdownSeconds = 0;
    recorder.options.target = CaptureTarget::display(*mainDisplay);
    recorder.options.codec = RecordingWriter::VideoCodec::h264;
    recorder.options.frameRate = 30;
    recorder.options.systemAudio = false;
    recorder.options.microphoneID.reset();
    recorder.start();
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

class RecordingCrashTest : public storetest::StoreTest {
protected:
    // Runs a take in a child process and kills it after `seconds`; answers the package it left.
    std::optional<ProjectPackage> killedTake(double seconds) {
        DesktopRig rig(DesktopRig::Options{.sound = false});
        PatternWindow helper(rig.display(), {.frame = QRect(0, 0, DesktopRig::kWidth, DesktopRig::kHeight)});
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kChildVariable), rig.display());
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=RecordingCrashChild.DISABLED_TakeRunsUntilKilled"),
                     QStringLiteral("--gtest_also_run_disabled_tests")});
        if (!child.waitForStarted(10000)) return std::nullopt;
        std::optional<ProjectPackage> package;
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 20000 && !package) {
            const std::vector<ProjectPackage> listed = ProjectStore::listProjectsOrEmpty(projectsFolder());
            if (!listed.empty() && QFileInfo(listed.front().fileURL("screen.mov")).size() > 0) package = listed.front();
            else QThread::msleep(20);
        }
        if (!package) return std::nullopt;
        // Half-way, well after the first frame has started the take's clock.
        QThread::msleep(int(seconds * 500));
        SyntheticInput input(rig.display());
        input.moveTo(QPoint(960, 540));
        input.click();
        QThread::msleep(int(seconds * 500));
        ::kill(pid_t(child.processId()), SIGKILL);
        child.waitForFinished(10000);
        EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
        return package;
    }
};

TEST_F(RecordingCrashTest, AKilledTakeIsRecoveredAtTheNextLaunch) {
    const std::optional<ProjectPackage> package = killedTake(7);
    ASSERT_TRUE(package);
    const Project killed = package->load();
    EXPECT_EQ(killed.state, RecordingState::recording);
    const QString journal = package->inputLogJournalFile(killed);
    EXPECT_TRUE(QFileInfo(journal).isFile()) << "appended every 5 s";
    EXPECT_FALSE(QFileInfo::exists(package->fileURL("input.json"))) << "written once, when the take is finished";
    const InputLog flushed = InputLogJournal::read(journal);

    const RecordingRecovery::Result result = RecordingRecovery::recoverInterruptedRecordings(projectsFolder());
    ASSERT_EQ(result.recovered.size(), 1u);
    const Project project = package->load();
    EXPECT_EQ(project.state, RecordingState::recovered);
    EXPECT_GE(project.sourceDuration, 4.0);
    const InputLog log = package->readInputLog(project);
    ASSERT_EQ(log.clicks.size(), 1u);
    EXPECT_FALSE(log.cursor.empty());
    // Everything the journal held (the recovery reads for each click whether the picture changed).
    EXPECT_EQ(log.cursor, flushed.cursor);
    ASSERT_EQ(flushed.clicks.size(), 1u);
    EXPECT_EQ(log.clicks.front().t, flushed.clicks.front().t);
    EXPECT_FALSE(QFileInfo::exists(journal));
    EXPECT_EQ(RecordingRecovery::notice(result), QStringLiteral("Recovered 1 recording after an unexpected quit."));
}

TEST_F(RecordingCrashTest, AKilledTakeWithoutItsScreenFileIsSetAside) {
    const std::optional<ProjectPackage> package = killedTake(3);
    ASSERT_TRUE(package);
    ASSERT_TRUE(QFile::remove(package->fileURL("screen.mov")));

    const RecordingRecovery::Result result = RecordingRecovery::recoverInterruptedRecordings(projectsFolder());
    EXPECT_TRUE(result.recovered.empty());
    ASSERT_EQ(result.setAside.size(), 1u);
    const QString name = QFileInfo(result.setAside.front()).fileName();
    EXPECT_EQ(name, QFileInfo(package->url).completeBaseName() + QStringLiteral(".vistrel-unrecoverable"));
    EXPECT_EQ(RecordingRecovery::notice(result),
              QStringLiteral("1 interrupted recording couldn't be recovered. The files were kept in “%1” in your "
                             "projects folder.")
                  .arg(name));
}

// Copies a package's files (a take's package holds no folders) into `folder`.
ProjectPackage copiedPackage(const ProjectPackage& package, const QString& folder) {
    const QString copy = QDir(folder).filePath(QFileInfo(package.url).fileName());
    QDir().mkpath(copy);
    for (const QString& name : QDir(package.url).entryList(QDir::Files | QDir::Hidden))
        EXPECT_TRUE(QFile::copy(QDir(package.url).filePath(name), QDir(copy).filePath(name))) << name.toStdString();
    return ProjectPackage(copy);
}

// Launched onto a full disk, the recovery leaves a killed take as it was and says so; the next
// launch, with room again, recovers it whole: as a launch with room from the start would have.
TEST_F(RecordingCrashTest, AKilledTakeOnAFullDiskWaitsForTheNextLaunch) {
    const testing::FullDisk disk(qint64(256) << 20);
    if (!disk.isMounted()) GTEST_SKIP() << "no right to mount a small file system here";
    const std::optional<ProjectPackage> killed = killedTake(7);
    ASSERT_TRUE(killed);
    const QString projects = disk.filePath(QStringLiteral("Projects"));
    const ProjectPackage package = copiedPackage(*killed, projects);
    const QStringList entries = testing::FullDisk::entries(package.url);
    const QByteArray projectBytes = readBytes(package.projectFile());

    disk.fill();
    const RecordingRecovery::Result full = RecordingRecovery::recoverInterruptedRecordings(projects);
    EXPECT_TRUE(full.recovered.empty());
    EXPECT_TRUE(full.setAside.empty()) << "a full disk says nothing of the take";
    EXPECT_EQ(full.left, std::vector<QString>{package.url});
    EXPECT_EQ(testing::FullDisk::entries(package.url), entries) << "nothing left beside the take's files";
    EXPECT_EQ(readBytes(package.projectFile()), projectBytes) << "still an interrupted take";
    const QString notice = RecordingRecovery::notice(full).value_or(QString());
    EXPECT_TRUE(notice.startsWith(QStringLiteral("1 interrupted recording couldn't be recovered now: "))) << notice.toStdString();
    EXPECT_TRUE(notice.contains(QStringLiteral("No space left on device"))) << notice.toStdString();
    EXPECT_TRUE(notice.endsWith(QStringLiteral(" It is kept as it was and tried again at the next launch."))) << notice.toStdString();

    disk.empty();
    const RecordingRecovery::Result roomy = RecordingRecovery::recoverInterruptedRecordings(projects);
    ASSERT_EQ(roomy.recovered.size(), 1u);
    EXPECT_TRUE(roomy.left.empty());
    const RecordingRecovery::Result fromTheStart = RecordingRecovery::recoverInterruptedRecordings(projectsFolder());
    ASSERT_EQ(fromTheStart.recovered.size(), 1u);
    const Project project = package.load();
    const Project expected = killed->load();
    EXPECT_EQ(project.state, RecordingState::recovered);
    EXPECT_GE(project.sourceDuration, 4.0);
    EXPECT_DOUBLE_EQ(project.sourceDuration, expected.sourceDuration);
    const InputLog log = package.readInputLog(project);
    const InputLog expectedLog = killed->readInputLog(expected);
    EXPECT_FALSE(log.cursor.empty());
    EXPECT_EQ(log.cursor, expectedLog.cursor);
    EXPECT_EQ(log.clicks.size(), expectedLog.clicks.size());
}

} // namespace
} // namespace vistrel

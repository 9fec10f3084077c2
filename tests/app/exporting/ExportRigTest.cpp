// Export through the real application on a private desktop: a take recorded by the recorder (with
// the rig's microphone) opens in the Studio, Ctrl+E shows the export sheet, Enter starts it, the
// save dialog takes a path typed as a user would, and the file that lands is the take at the
// preset's size with its sound.

#include "tests/app/editor/EditorFixture.h"
#include "tests/app/recording/RigTake.h"
#include "tests/app/studio/StudioFixture.h"
#include "tests/core/project/StoreTestEnvironment.h"
#include "tests/support/DesktopRig.h"
#include "tests/support/LaunchedApp.h"
#include "tests/support/MediaProbe.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/SyntheticInput.h"
#include "tests/support/TestPaths.h"
#include "tests/support/X11Windows.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

constexpr std::uint32_t kControl = 0xffe3, kReturn = 0xff0d, kA = 0x61, kE = 0x65;

class ExportRigTest : public storetest::StoreTest {
protected:
    void TearDown() override {
        if (app.state() != QProcess::NotRunning) {
            app.terminate();
            if (!app.waitForFinished(10000)) app.kill();
        }
        storetest::StoreTest::TearDown();
    }

    DesktopRig rig{DesktopRig::Options{.sound = true}};
    QTemporaryDir home;
    LaunchedApp launcher{rig, home.path()};
    QProcess& app = launcher.process();
};

TEST_F(ExportRigTest, ARecordedTakeExportsFromTheStudioWithCtrlE) {
    // A four-second display take with the rig's sine microphone.
    const std::optional<ProjectPackage> take = recordRigTake(rig);
    ASSERT_TRUE(take) << "the take was not recorded";
    const Project project = take->load();

    ASSERT_TRUE(launcher.start({take->url}));

    X11Windows screen(rig.display());
    ASSERT_TRUE(screen.waitFor(project.name, 30000)) << "the Studio never showed " << project.name.toStdString();
    QThread::msleep(800);
    SyntheticInput input(rig.display());
    input.keys({kControl, kE});
    ASSERT_TRUE(screen.waitFor(QStringLiteral("Export"), 10000)) << "Ctrl+E opened no export sheet";
    QThread::msleep(1500); // the preview frame and estimates settle
    screen.grabScreen().save(studioScreenshotFolder() + QStringLiteral("/rig-export-sheet.png"));

    // Enter starts the export with the first preset; the save dialog opens with a proposed name.
    input.keys({kReturn});
    QThread::msleep(2000);
    const QString movie = home.filePath(QStringLiteral("take-export.mp4"));
    input.keys({kControl, kA});
    input.type(movie);
    QThread::msleep(300);
    screen.grabScreen().save(studioScreenshotFolder() + QStringLiteral("/rig-export-save.png"));
    input.keys({kReturn});
    QThread::msleep(3000);
    screen.grabScreen().save(studioScreenshotFolder() + QStringLiteral("/rig-export-started.png"));

    ASSERT_TRUE(pumpUntil([&] { return QFileInfo::exists(movie); }, 120000))
        << "no file was exported; the folder holds " << QDir(home.path()).entryList().join(u' ').toStdString();
    const std::optional<MediaProbe> exported = MediaProbe::read(movie);
    ASSERT_TRUE(exported);
    const MediaProbe::Stream* video = exported->stream(QStringLiteral("video"));
    ASSERT_TRUE(video);
    EXPECT_EQ(video->codecName, QStringLiteral("h264"));
    EXPECT_EQ(QSize(video->width, video->height), QSize(1920, 1080));
    EXPECT_TRUE(exported->stream(QStringLiteral("audio"))) << "the microphone's sound is missing";
    EXPECT_NEAR(exported->durationSeconds, project.timeMap().outputDuration(), 0.2);
    screen.grabScreen().save(studioScreenshotFolder() + QStringLiteral("/rig-export-queue.png"));
}

} // namespace
} // namespace vistrel

// A window of our own shown over the screen while a display take runs is not in the recording:
// the picture keeps what lies beneath it. The take runs in a child process (this test binary
// again, drawing with the X11 platform on the rig's display), because this process draws
// offscreen.

#include "Render/media/MediaTime.h"
#include "Render/media/VideoDecoder.h"
#include "Render/media/VideoFrame.h"
#include "Vistrel/AppBackends.h"
#include "Vistrel/platform/linux/x11/XcbScreenGrabber.h"
#include "Vistrel/recording/RecordingController.h"
#include "Vistrel/shell/OwnWindowTracker.h"
#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"
#include "VistrelCore/project/ProjectStore.h"

#include "tests/support/DesktopRig.h"
#include "tests/support/PatternWindow.h"
#include "tests/support/X11Windows.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

const char* const kChildVariable = "VISTREL_OWN_WINDOWS_CHILD";
const QRect kOursFrame(600, 300, 480, 320);
const QColor kOurColour(255, 0, 255);
const QString kOurTitle = QStringLiteral("Our panel");

void runUntil(const std::function<bool()>& done, int milliseconds) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

bool isOurColour(QRgb pixel) {
    return std::abs(qRed(pixel) - kOurColour.red()) < 40 && qGreen(pixel) < 40 &&
           std::abs(qBlue(pixel) - kOurColour.blue()) < 40;
}

// Only in the child: records the display, showing our window a second into the take.
TEST(OwnWindowsRigChild, DISABLED_RecordsWhileOurWindowIsShown) {
    if (qEnvironmentVariableIsEmpty(kChildVariable)) GTEST_SKIP();
    installSharedSettingsSuite(std::make_shared<InMemorySettingsSuite>());
    const QString display = qEnvironmentVariable("DISPLAY");
    OwnWindowTracker tracker;
    AppBackends backends(OwnWindows::shared(), display);
    RecordingController::Environment env;
    backends.fill(env);
    env.freeDiskSpace = [] { return std::nullopt; };
    RecordingController recorder(std::move(env));
    recorder.countdownSeconds = 0;
    std::optional<std::uint32_t> mainDisplay;
    for (const ScreenDisplay& screen : XcbScreenGrabber(OwnWindows::shared(), display).displays())
        if (screen.isMain) mainDisplay = screen.id;
    ASSERT_TRUE(mainDisplay);
    recorder.options.target = CaptureTarget::display(*mainDisplay);
    recorder.options.codec = RecordingWriter::VideoCodec::h264;
    recorder.options.frameRate = 30;
    recorder.options.systemAudio = false;
    recorder.options.microphoneID.reset();
    bool finished = false;
    recorder.onFinished = [&](const ProjectPackage&) { finished = true; };

    recorder.start();
    runUntil([&] { return recorder.elapsed() >= 1.0; }, 15000);
    ASSERT_GE(recorder.elapsed(), 1.0) << recorder.lastError().value_or("").toStdString();

    QWidget panel(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    panel.setWindowTitle(kOurTitle);
    panel.setAutoFillBackground(true);
    QPalette palette = panel.palette();
    palette.setColor(QPalette::Window, kOurColour);
    panel.setPalette(palette);
    panel.setGeometry(kOursFrame);
    panel.show();
    // On the screen for real, painted.
    const X11Windows screen(display);
    const QPoint middle = kOursFrame.center();
    runUntil([&] { return isOurColour(screen.grabScreen().pixel(middle)); }, 15000);
    ASSERT_TRUE(isOurColour(screen.grabScreen().pixel(middle)));
    const double shownAt = recorder.elapsed();
    runUntil([&] { return recorder.elapsed() >= shownAt + 1.5; }, 15000);

    QFuture<void> rest = recorder.stop(StopMethod::remote);
    runUntil([&] { return rest.isFinished(); }, 60000);
    ASSERT_TRUE(finished) << recorder.lastError().value_or("").toStdString();
}

TEST(OwnWindowsRigTest, OurWindowShownDuringADisplayTakeIsNotRecorded) {
    DesktopRig rig(DesktopRig::Options{.sound = false});
    PatternWindow helper(rig.display(), {.frame = QRect(0, 0, DesktopRig::kWidth, DesktopRig::kHeight)});
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString projects = home.filePath(QStringLiteral("Projects"));

    QProcessEnvironment environment = rig.environment();
    environment.insert(QString::fromLatin1(kChildVariable), QStringLiteral("1"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(ProjectStore::projectsRootVariable, projects);
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=OwnWindowsRigChild.*"),
                 QStringLiteral("--gtest_also_run_disabled_tests")});
    ASSERT_TRUE(child.waitForFinished(120000));
    const QString output = QString::fromUtf8(child.readAll());
    ASSERT_EQ(child.exitCode(), 0) << output.toStdString();
    ASSERT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();

    const std::vector<ProjectPackage> takes = ProjectStore::listProjectsOrEmpty(projects);
    ASSERT_EQ(takes.size(), 1u);
    const Project project = takes.front().load();
    EXPECT_EQ(project.state, RecordingState::ready);
    VideoDecoder decoder(takes.front().fileURL("screen.mov"));
    const std::shared_ptr<const VideoFrame> frame =
        decoder.frameAt(*MediaTime::fromSeconds(project.sourceDuration - 0.3));
    ASSERT_TRUE(frame);
    const QImage picture = frame->image();
    int ours = 0;
    int patternMismatches = 0;
    for (int y = kOursFrame.top(); y < kOursFrame.bottom(); y += 8)
        for (int x = kOursFrame.left(); x < kOursFrame.right(); x += 8) {
            const QPoint at(x, y);
            ours += isOurColour(picture.pixel(at)) ? 1 : 0;
        }
    for (int y = kOursFrame.top(); y < kOursFrame.bottom(); y += PatternWindow::kCellHeight)
        for (int x = kOursFrame.left(); x < kOursFrame.right(); x += PatternWindow::kCellWidth) {
            const QPoint cell = PatternWindow::cellCentre(QPoint(x, y));
            const QColor expected(PatternWindow::colourAt(cell));
            const QColor seen = picture.pixelColor(cell);
            if (std::abs(seen.red() - expected.red()) > 12 ||
                std::abs(seen.green() - expected.green()) > 12 ||
                std::abs(seen.blue() - expected.blue()) > 12)
                ++patternMismatches;
        }
    EXPECT_EQ(ours, 0) << "our window's colour is in the recording";
    EXPECT_EQ(patternMismatches, 0) << "the recording does not show what lies beneath our window";
}

} // namespace
} // namespace vistrel

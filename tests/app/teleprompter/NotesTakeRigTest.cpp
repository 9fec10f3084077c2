// A take with the notes on: the recorder shows the Notes panel as the take starts, and no frame
// of the recording holds it; each shows what lies beneath. The take runs in a child process (this
// test binary again, drawing with the X11 platform on the rig's display), because this process
// draws offscreen.

#include "Render/media/MediaTime.h"
#include "Render/media/VideoDecoder.h"
#include "Render/media/VideoFrame.h"
#include "Vistrel/AppBackends.h"
#include "Vistrel/platform/linux/x11/XcbScreenGrabber.h"
#include "Vistrel/recording/RecordingController.h"
#include "Vistrel/shell/OwnWindowTracker.h"
#include "Vistrel/teleprompter/NotesPanelWindow.h"
#include "Vistrel/teleprompter/Teleprompter.h"
#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"
#include "VistrelCore/project/ProjectStore.h"

#include "tests/support/DesktopRig.h"
#include "tests/support/PatternWindow.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

const char* const kChildVariable = "VISTREL_NOTES_TAKE_CHILD";
const QRect kPanelFrame(500, 200, 600, 340);

void runUntil(const std::function<bool()>& done, int milliseconds) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < milliseconds) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

TEST(NotesTakeRigChild, DISABLED_RecordsWithTheNotesShown) {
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
    recorder.showTeleprompter = true;

    auto settings = std::make_shared<InMemorySettingsSuite>();
    settings->setText(NotesPanelWindow::frameKey, QStringLiteral("%1,%2,%3,%4")
                                                      .arg(kPanelFrame.x())
                                                      .arg(kPanelFrame.y())
                                                      .arg(kPanelFrame.width())
                                                      .arg(kPanelFrame.height()));
    Teleprompter notes(settings);
    notes.setScript(QStringLiteral("Welcome to the tour.\n\nThen we **export** the video."));
    notes.setHooks({.makePanel = [settings](Teleprompter& model) -> QWidget* { return new NotesPanelWindow(model, settings); }});
    std::optional<QString> saved;
    recorder.takeHooks = {.started = [&](std::optional<std::uint32_t> shown, bool mic) {
                              notes.beginTake(recorder.showTeleprompter, shown, mic);
                          },
                          .ended =
                              [&](const std::optional<QString>& package) {
                                  notes.close();
                                  if (package) notes.endTake(*package);
                                  notes.takeEnded();
                                  saved = package;
                              },
                          .captured = [&] { notes.takeCaptured(); }};
    bool finished = false;
    recorder.onFinished = [&](const ProjectPackage&) { finished = true; };

    recorder.start();
    runUntil([&] { return recorder.elapsed() >= 2.5; }, 20000);
    ASSERT_GE(recorder.elapsed(), 2.5) << recorder.lastError().value_or("").toStdString();
    ASSERT_TRUE(notes.panel() && notes.panel()->isVisible()) << "the notes show with the take";
    QFuture<void> rest = recorder.stop(StopMethod::remote);
    runUntil([&] { return rest.isFinished() && saved.has_value(); }, 60000);
    ASSERT_TRUE(finished) << recorder.lastError().value_or("").toStdString();
    EXPECT_FALSE(notes.panel());
}

TEST(NotesTakeRigTest, NoFrameOfATakeHoldsTheNotes) {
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
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("VISTREL_SUPPORT_DIR"), home.filePath(QStringLiteral("support")));
    environment.insert(ProjectStore::projectsRootVariable, projects);
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=NotesTakeRigChild.*"), QStringLiteral("--gtest_also_run_disabled_tests")});
    ASSERT_TRUE(child.waitForFinished(150000));
    const QString output = QString::fromUtf8(child.readAll());
    ASSERT_EQ(child.exitCode(), 0) << output.toStdString();
    ASSERT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();

    const std::vector<ProjectPackage> takes = ProjectStore::listProjectsOrEmpty(projects);
    ASSERT_EQ(takes.size(), 1u);
    const Project project = takes.front().load();
    EXPECT_TRUE(QFileInfo::exists(takes.front().fileURL(Teleprompter::scriptFileName))) << "the script went with the take";
    VideoDecoder decoder(takes.front().fileURL("screen.mov"));
    int frames = 0;
    for (double t = 0.1; t < project.sourceDuration - 0.05; t += 0.2) {
        const std::shared_ptr<const VideoFrame> frame = decoder.frameAt(*MediaTime::fromSeconds(t));
        ASSERT_TRUE(frame);
        const QImage picture = frame->image();
        ++frames;
        int mismatches = 0;
        for (int y = kPanelFrame.top(); y < kPanelFrame.bottom(); y += PatternWindow::kCellHeight)
            for (int x = kPanelFrame.left(); x < kPanelFrame.right(); x += PatternWindow::kCellWidth) {
                const QPoint cell = PatternWindow::cellCentre(QPoint(x, y));
                const QColor expected(PatternWindow::colourAt(cell));
                const QColor seen = picture.pixelColor(cell);
                if (std::abs(seen.red() - expected.red()) > 12 || std::abs(seen.green() - expected.green()) > 12 ||
                    std::abs(seen.blue() - expected.blue()) > 12)
                    ++mismatches;
            }
        EXPECT_EQ(mismatches, 0) << "the notes are in the frame at " << t << " s";
    }
    EXPECT_GE(frames, 10);
}

} // namespace
} // namespace vistrel

// A real take on the desktop rig: another client's window fills the screen with a known pattern,
// the recorder records the display through the X11 grabber while XTest moves, clicks and types,
// and the package it leaves is a ready project whose video, input log and take log hold what
// happened, and which exports.

#include "Render/export/Exporter.h"
#include "Render/media/MediaTime.h"
#include "Render/media/VideoDecoder.h"
#include "Render/media/VideoFrame.h"
#include "Vistrel/platform/OwnWindows.h"
#include "Vistrel/platform/linux/LinuxRecordingBackends.h"
#include "Vistrel/platform/linux/x11/XcbScreenGrabber.h"
#include "Vistrel/recording/RecordingController.h"
#include "Vistrel/recording/TakeLog.h"

#include "tests/core/project/StoreTestEnvironment.h"
#include "tests/support/DesktopRig.h"
#include "tests/support/MediaProbe.h"
#include "tests/support/PatternWindow.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/SyntheticInput.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <thread>

namespace vistrel {
namespace {

void runUntil(const std::function<bool()>& done, int milliseconds) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < milliseconds) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

void runFor(int milliseconds) {
    runUntil([] { return false; }, milliseconds);
}

class RecordingTakeRigTest : public storetest::StoreTest {};

TEST_F(RecordingTakeRigTest, ADisplayTakeRecordsTheScreenClicksAndTypingAndExports) {
    DesktopRig rig(DesktopRig::Options{.sound = false});
    PatternWindow helper(rig.display(), {.frame = QRect(0, 0, DesktopRig::kWidth, DesktopRig::kHeight)});
    OwnWindows ownWindows;
    XcbScreenGrabber lister(ownWindows, rig.display());
    std::optional<std::uint32_t> mainDisplay;
    for (const ScreenDisplay& display : lister.displays())
        if (display.isMain) mainDisplay = display.id;
    ASSERT_TRUE(mainDisplay);

    LinuxRecordingBackends backends(ownWindows, rig.display());
    RecordingController::Environment env;
    backends.fill(env);
    env.freeDiskSpace = [] { return std::nullopt; };
    env.hotKeyLabels = [] { return QStringList{QStringLiteral("⌃⌥⌘R")}; };
    env.appVersion = QStringLiteral("1.0");
    RecordingController recorder(std::move(env));
    recorder.countdownSeconds = 0;
    recorder.options.target = CaptureTarget::display(*mainDisplay);
    recorder.options.codec = RecordingWriter::VideoCodec::h264;
    recorder.options.frameRate = 30;
    recorder.options.systemAudio = false;
    recorder.options.microphoneID.reset();
    std::optional<ProjectPackage> finished;
    recorder.onFinished = [&](const ProjectPackage& package) { finished = package; };

    recorder.start();
    runUntil([&] { return recorder.state().phase == RecordingController::Phase::recording && recorder.elapsed() > 0; }, 15000);
    ASSERT_EQ(recorder.state().phase, RecordingController::Phase::recording) << recorder.lastError().value_or("").toStdString();
    SyntheticInput input(rig.display());
    input.moveTo(QPoint(300, 300));
    runFor(300);
    input.moveTo(QPoint(960, 540));
    runFor(300);
    input.click();
    runFor(300);
    input.type(QStringLiteral("abc"));
    runUntil([&] { return recorder.elapsed() >= 5.0; }, 15000);
    QFuture<void> rest = recorder.stop(StopMethod::remote);
    runUntil([&] { return rest.isFinished(); }, 60000);
    ASSERT_TRUE(rest.isFinished());
    ASSERT_TRUE(finished) << recorder.lastError().value_or("").toStdString();

    const Project project = finished->load();
    EXPECT_EQ(project.state, RecordingState::ready);
    EXPECT_EQ(project.capture.pixelWidth, 1920);
    EXPECT_EQ(project.capture.pixelHeight, 1080);
    EXPECT_EQ(project.capture.scale, 1);
    EXPECT_EQ(project.capture.frameRate, 30);
    EXPECT_EQ(project.capture.targetDescription, QStringLiteral("Display 1920×1080"));
    EXPECT_NEAR(project.sourceDuration, 5.0, 0.5);

    const std::optional<MediaProbe> probe = MediaProbe::read(finished->fileURL("screen.mov"));
    ASSERT_TRUE(probe);
    ASSERT_EQ(probe->streams.size(), 1u);
    EXPECT_EQ(probe->streams.front().codecName, QStringLiteral("h264"));

    VideoDecoder decoder(finished->fileURL("screen.mov"));
    const std::shared_ptr<const VideoFrame> frame = decoder.frameAt(*MediaTime::fromSeconds(2.0));
    ASSERT_TRUE(frame);
    const QImage picture = frame->image();
    for (const QPoint point : {QPoint(40, 30), QPoint(1580, 150), QPoint(1000, 900)}) {
        const QColor expected(PatternWindow::colourAt(PatternWindow::cellCentre(point)));
        const QColor seen = picture.pixelColor(PatternWindow::cellCentre(point));
        EXPECT_NEAR(seen.red(), expected.red(), 12) << point.x() << "," << point.y();
        EXPECT_NEAR(seen.green(), expected.green(), 12) << point.x() << "," << point.y();
        EXPECT_NEAR(seen.blue(), expected.blue(), 12) << point.x() << "," << point.y();
    }

    const InputLog log = finished->readInputLog(project);
    ASSERT_EQ(log.clicks.size(), 1u);
    EXPECT_NEAR(log.clicks.front().x, 0.5, 0.01);
    EXPECT_NEAR(log.clicks.front().y, 0.5, 0.01);
    int typing = 0;
    for (const KeyEvent& key : log.keys) typing += key.shortcut ? 0 : 1;
    EXPECT_EQ(typing, 3);
    // 120 a second while the pointer moves, 4 a second while it rests.
    EXPECT_GT(double(log.cursor.size()) / project.sourceDuration, 3.5);

    QFile logFile(finished->fileURL(TakeLog::fileName));
    ASSERT_TRUE(logFile.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(logFile.readAll()).split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 7);
    EXPECT_EQ(lines[1], QStringLiteral("target: Display 1920×1080 1920x1080 @30fps systemAudio=false"));
    EXPECT_EQ(lines[2], QStringLiteral("microphone: none selected"));
    EXPECT_TRUE(lines.contains(QStringLiteral("stopped via: remote")));
    EXPECT_TRUE(lines.last().startsWith(QStringLiteral("preset: "))) << lines.last().toStdString();
    EXPECT_EQ(sharedSettingsSuite()->text(QStringLiteral("lastRecordedProject")), finished->url);

    ExportProgress progress;
    const QString movie = path("take.mp4");
    Exporter::exportProject(project, *finished, ExportSettings(ExportSettings::Format::mp4, ExportSettings::Codec::h264, 360, 30),
                            movie, progress);
    EXPECT_GT(QFileInfo(movie).size(), 0);
}

TEST_F(RecordingTakeRigTest, AreaAndWindowTakesRecordTheirRectangle) {
    DesktopRig rig(DesktopRig::Options{.sound = false});
    PatternWindow helper(rig.display(), {.frame = QRect(200, 150, 640, 360), .title = QStringLiteral("Helper")});
    OwnWindows ownWindows;
    XcbScreenGrabber lister(ownWindows, rig.display());
    std::optional<std::uint32_t> mainDisplay;
    for (const ScreenDisplay& display : lister.displays())
        if (display.isMain) mainDisplay = display.id;
    ASSERT_TRUE(mainDisplay);
    LinuxRecordingBackends backends(ownWindows, rig.display());
    RecordingController::Environment env;
    backends.fill(env);
    env.freeDiskSpace = [] { return std::nullopt; };
    RecordingController recorder(std::move(env));
    recorder.countdownSeconds = 0;
    recorder.options.codec = RecordingWriter::VideoCodec::h264;
    recorder.options.frameRate = 30;
    recorder.options.systemAudio = false;
    recorder.options.microphoneID.reset();
    std::optional<ProjectPackage> finished;
    recorder.onFinished = [&](const ProjectPackage& package) { finished = package; };

    struct Case {
        const char* name;
        CaptureTarget target;
        QString description;
        bool moveHelper;
    };
    const Case cases[] = {
        // Reaching past the screen's right edge: clipped to 1920 − 1600 = 320 pixels.
        {"area", CaptureTarget::area(*mainDisplay, QRectF(1600, 100, 640, 360)), QStringLiteral("Area of 1920×1080 display"), false},
        {"window", CaptureTarget::window(helper.id()), QStringLiteral("RigPattern — Helper"), true},
    };
    const QSize sizes[] = {QSize(320, 360), QSize(640, 360)};
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        const Case& c = cases[index];
        SCOPED_TRACE(c.name);
        finished.reset();
        recorder.options.target = c.target;
        recorder.start();
        runUntil([&] { return recorder.state().phase == RecordingController::Phase::recording && recorder.elapsed() > 0; }, 15000);
        ASSERT_EQ(recorder.state().phase, RecordingController::Phase::recording)
            << recorder.lastError().value_or("").toStdString();
        runUntil([&] { return recorder.elapsed() >= 1.0; }, 15000);
        if (c.moveHelper) helper.setFrame(QRect(400, 300, 640, 360));
        runUntil([&] { return recorder.elapsed() >= 2.0; }, 15000);
        QFuture<void> rest = recorder.stop(StopMethod::remote);
        runUntil([&] { return rest.isFinished(); }, 60000);
        ASSERT_TRUE(finished) << recorder.lastError().value_or("").toStdString();
        const Project project = finished->load();
        EXPECT_EQ(project.state, RecordingState::ready);
        EXPECT_EQ(QSize(int(project.capture.pixelWidth), int(project.capture.pixelHeight)), sizes[index]);
        EXPECT_EQ(project.capture.targetDescription, c.description);
        EXPECT_NEAR(project.sourceDuration, 2.0, 0.5);
    }
}

TEST_F(RecordingTakeRigTest, SystemSoundAndTheMicrophoneAreRecordedAt48kHzAndEndWithTheVideo) {
    DesktopRig rig;
    PatternWindow helper(rig.display(), {.frame = QRect(0, 0, DesktopRig::kWidth, DesktopRig::kHeight)});
    OwnWindows ownWindows;
    XcbScreenGrabber lister(ownWindows, rig.display());
    std::optional<std::uint32_t> mainDisplay;
    for (const ScreenDisplay& display : lister.displays())
        if (display.isMain) mainDisplay = display.id;
    ASSERT_TRUE(mainDisplay);
    LinuxRecordingBackends backends(ownWindows, rig.display());
    RecordingController::Environment env;
    backends.fill(env);
    env.freeDiskSpace = [] { return std::nullopt; };
    RecordingController recorder(std::move(env));
    recorder.countdownSeconds = 0;
    recorder.options.target = CaptureTarget::display(*mainDisplay);
    recorder.options.codec = RecordingWriter::VideoCodec::h264;
    recorder.options.frameRate = 30;
    recorder.options.systemAudio = true;
    recorder.options.microphoneID = DesktopRig::sineSourceName;
    std::optional<ProjectPackage> finished;
    recorder.onFinished = [&](const ProjectPackage& package) { finished = package; };

    recorder.start();
    runUntil([&] { return recorder.state().phase == RecordingController::Phase::recording && recorder.elapsed() > 0; }, 15000);
    ASSERT_EQ(recorder.state().phase, RecordingController::Phase::recording) << recorder.lastError().value_or("").toStdString();
    runUntil([&] { return recorder.elapsed() >= 3.0; }, 15000);
    QFuture<void> rest = recorder.stop(StopMethod::remote);
    runUntil([&] { return rest.isFinished(); }, 60000);
    ASSERT_TRUE(finished) << recorder.lastError().value_or("").toStdString();
    const Project project = finished->load();
    EXPECT_EQ(project.media.microphone, QStringLiteral("mic.mov"));
    EXPECT_EQ(project.media.enhancePending, true);

    const std::optional<MediaProbe> screen = MediaProbe::read(finished->fileURL("screen.mov"));
    const std::optional<MediaProbe> microphone = MediaProbe::read(finished->fileURL("mic.mov"));
    ASSERT_TRUE(screen && microphone);
    const MediaProbe::Stream* video = screen->stream(QStringLiteral("video"));
    const MediaProbe::Stream* system = screen->stream(QStringLiteral("audio"));
    const MediaProbe::Stream* voice = microphone->stream(QStringLiteral("audio"));
    ASSERT_TRUE(video && system && voice);
    EXPECT_EQ(system->sampleRate, 48000);
    EXPECT_EQ(voice->sampleRate, 48000);
    // One end time for every file of the take. The sound streams may stop a few AAC frames
    // (21 ms each) short of it.
    EXPECT_NEAR(voice->durationSeconds, video->durationSeconds, 0.1);
    EXPECT_NEAR(system->durationSeconds, video->durationSeconds, 0.1);
}

} // namespace
} // namespace vistrel

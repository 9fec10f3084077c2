// A real take on the desktop rig: another client's window fills the screen with a known pattern,
// the recorder records the display through the X11 grabber while XTest moves, clicks and types,
// and the package it leaves is a ready project whose video, input log and take log hold what
// happened, and which exports.

#include "Render/media/MediaTime.h"
#include "Render/media/VideoDecoder.h"
#include "Render/media/VideoFrame.h"
#include "Vistrel/platform/OwnWindows.h"
#include "Vistrel/AppBackends.h"
#include "Vistrel/platform/linux/x11/XcbScreenGrabber.h"
#include "Vistrel/recording/RecordingController.h"
#include "Vistrel/capture/TakeLog.h"

#include "tests/core/project/StoreTestEnvironment.h"
#include "tests/support/DesktopRig.h"
#include "tests/support/MediaProbe.h"
#include "tests/support/PatternWindow.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/SyntheticInput.h"
#include "tests/support/TestPaths.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <thread>
#include <utility>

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

// One kind of take: where the helper window stands, what the take records and where its picture
// lies on the screen once the helper has moved (global pixels).
struct TakeKind {
    const char* name;
    QRect helperFrame;
    // Where the helper is moved a second into the take, if it is.
    std::optional<QRect> movedFrame;
    std::function<CaptureTarget(std::uint32_t display, std::uint32_t helper)> target;
    QRect captured;
    QString description;
};

void PrintTo(const TakeKind& kind, std::ostream* out) {
    *out << kind.name;
}

class RecordingTakeKindRigTest : public storetest::StoreTest,
                                 public ::testing::WithParamInterface<TakeKind> {};

const QRect kFullScreen(0, 0, DesktopRig::kWidth, DesktopRig::kHeight);

const TakeKind kTakeKinds[] = {
    {"display", kFullScreen, std::nullopt,
     [](std::uint32_t display, std::uint32_t) { return CaptureTarget::display(display); }, kFullScreen,
     QStringLiteral("Display 1920×1080")},
    // Moved while recorded: the take follows it, and the input log with it.
    {"window", QRect(200, 150, 640, 360), QRect(400, 300, 640, 360),
     [](std::uint32_t, std::uint32_t helper) { return CaptureTarget::window(helper); },
     QRect(400, 300, 640, 360), QStringLiteral("RigPattern — Helper")},
    // Reaching past the screen's right edge: clipped to 1920 − 1600 = 320 pixels.
    {"area", kFullScreen, std::nullopt,
     [](std::uint32_t display, std::uint32_t) {
         return CaptureTarget::area(display, QRectF(1600, 100, 640, 360));
     },
     QRect(1600, 100, 320, 360), QStringLiteral("Area of 1920×1080 display")},
};

// A point of the captured picture, as a fraction of its size, on the screen.
QPoint screenPoint(const QRect& captured, double x, double y) {
    return captured.topLeft() + QPoint(int(captured.width() * x), int(captured.height() * y));
}

TEST_P(RecordingTakeKindRigTest, RecordsTheTargetClicksAndTypingAndExports) {
    const TakeKind& kind = GetParam();
    DesktopRig rig(DesktopRig::Options{.sound = false});
    PatternWindow helper(rig.display(), {.frame = kind.helperFrame, .title = QStringLiteral("Helper")});
    OwnWindows ownWindows;
    XcbScreenGrabber lister(ownWindows, rig.display());
    std::optional<std::uint32_t> mainDisplay;
    for (const ScreenDisplay& display : lister.displays())
        if (display.isMain) mainDisplay = display.id;
    ASSERT_TRUE(mainDisplay);

    AppBackends backends(ownWindows, rig.display());
    RecordingController::Environment env;
    backends.fill(env);
    env.freeDiskSpace = [] { return std::nullopt; };
    env.hotKeyLabels = [] { return QStringList{QStringLiteral("⌃⌥⌘R")}; };
    env.appVersion = QStringLiteral("1.0");
    RecordingController recorder(std::move(env));
    recorder.countdownSeconds = 0;
    recorder.options.target = kind.target(*mainDisplay, helper.id());
    recorder.options.codec = RecordingWriter::VideoCodec::h264;
    recorder.options.frameRate = 30;
    recorder.options.systemAudio = false;
    recorder.options.microphoneID.reset();
    std::optional<ProjectPackage> finished;
    recorder.onFinished = [&](const ProjectPackage& package) { finished = package; };

    recorder.start();
    runUntil(
        [&] {
            return recorder.state().phase == RecordingController::Phase::recording && recorder.elapsed() > 0;
        },
        15000);
    ASSERT_EQ(recorder.state().phase, RecordingController::Phase::recording)
        << recorder.lastError().value_or("").toStdString();
    runUntil([&] { return recorder.elapsed() >= 1.0; }, 15000);
    if (kind.movedFrame) helper.setFrame(*kind.movedFrame);
    SyntheticInput input(rig.display());
    input.moveTo(screenPoint(kind.captured, 0.25, 0.25));
    runFor(300);
    input.moveTo(screenPoint(kind.captured, 0.5, 0.5));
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
    EXPECT_EQ(project.capture.pixelWidth, kind.captured.width());
    EXPECT_EQ(project.capture.pixelHeight, kind.captured.height());
    EXPECT_EQ(project.capture.scale, 1);
    EXPECT_EQ(project.capture.frameRate, 30);
    EXPECT_EQ(project.capture.targetDescription, kind.description);
    EXPECT_NEAR(project.sourceDuration, 5.0, 0.5);

    const std::optional<MediaProbe> probe = MediaProbe::read(finished->fileURL("screen.mov"));
    ASSERT_TRUE(probe);
    ASSERT_EQ(probe->streams.size(), 1u);
    EXPECT_EQ(probe->streams.front().codecName, QStringLiteral("h264"));

    // By 2 s the helper has moved: the picture shows its pattern where it now is, and nothing of ours.
    VideoDecoder decoder(finished->fileURL("screen.mov"));
    const std::shared_ptr<const VideoFrame> frame = decoder.frameAt(*MediaTime::fromSeconds(2.0));
    ASSERT_TRUE(frame);
    const QImage picture = frame->image();
    ASSERT_EQ(picture.size(), kind.captured.size());
    const QPoint helperOrigin = kind.movedFrame.value_or(kind.helperFrame).topLeft();
    for (const auto& [x, y] : {std::pair(0.1, 0.1), std::pair(0.8, 0.15), std::pair(0.5, 0.85)}) {
        const QPoint local = PatternWindow::cellCentre(screenPoint(kind.captured, x, y) - helperOrigin);
        const QPoint pixel = local + helperOrigin - kind.captured.topLeft();
        const QColor expected(PatternWindow::colourAt(local));
        const QColor seen = picture.pixelColor(pixel);
        EXPECT_NEAR(seen.red(), expected.red(), 12) << pixel.x() << "," << pixel.y();
        EXPECT_NEAR(seen.green(), expected.green(), 12) << pixel.x() << "," << pixel.y();
        EXPECT_NEAR(seen.blue(), expected.blue(), 12) << pixel.x() << "," << pixel.y();
    }

    // Positions are fractions of the picture: the click at its centre, the pointer's stops with it.
    const InputLog log = finished->readInputLog(project);
    ASSERT_EQ(log.clicks.size(), 1u);
    EXPECT_NEAR(log.clicks.front().x, 0.5, 0.01);
    EXPECT_NEAR(log.clicks.front().y, 0.5, 0.01);
    const auto sampledAt = [&](double x, double y) {
        return std::any_of(log.cursor.begin(), log.cursor.end(), [&](const CursorSample& sample) {
            return std::abs(sample.x - x) < 0.01 && std::abs(sample.y - y) < 0.01;
        });
    };
    EXPECT_TRUE(sampledAt(0.25, 0.25));
    EXPECT_TRUE(sampledAt(0.5, 0.5));
    int typing = 0;
    for (const KeyEvent& key : log.keys)
        typing += key.shortcut ? 0 : 1;
    EXPECT_EQ(typing, 3);
    // 120 a second while the pointer moves, 4 a second while it rests.
    EXPECT_GT(double(log.cursor.size()) / project.sourceDuration, 3.5);

    QFile logFile(finished->fileURL(TakeLog::fileName));
    ASSERT_TRUE(logFile.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(logFile.readAll()).split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 7);
    EXPECT_EQ(lines[1], QStringLiteral("target: %1 %2x%3 @30fps systemAudio=false")
                            .arg(kind.description)
                            .arg(kind.captured.width())
                            .arg(kind.captured.height()));
    EXPECT_EQ(lines[2], QStringLiteral("microphone: none selected"));
    EXPECT_TRUE(lines.contains(QStringLiteral("stopped via: remote")));
    EXPECT_TRUE(lines.last().startsWith(QStringLiteral("preset: "))) << lines.last().toStdString();
    EXPECT_EQ(sharedSettingsSuite()->text(QStringLiteral("lastRecordedProject")), finished->url);

    const QString movie = path("take.mp4");
    QProcess cli;
    cli.start(vistrel::testpaths::cli(),
              {QStringLiteral("export"), finished->url, QStringLiteral("--height"), QStringLiteral("360"),
               QStringLiteral("--out"), movie});
    ASSERT_TRUE(cli.waitForFinished(120000));
    EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    const std::optional<MediaProbe> exported = MediaProbe::read(movie);
    ASSERT_TRUE(exported);
    EXPECT_NEAR(exported->durationSeconds, project.sourceDuration, 0.2);
}

INSTANTIATE_TEST_SUITE_P(Kinds, RecordingTakeKindRigTest, ::testing::ValuesIn(kTakeKinds),
                         [](const ::testing::TestParamInfo<TakeKind>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(RecordingTakeRigTest, SystemSoundAndTheMicrophoneAreRecordedAt48kHzAndEndWithTheVideo) {
    DesktopRig rig;
    PatternWindow helper(rig.display(), {.frame = QRect(0, 0, DesktopRig::kWidth, DesktopRig::kHeight)});
    OwnWindows ownWindows;
    XcbScreenGrabber lister(ownWindows, rig.display());
    std::optional<std::uint32_t> mainDisplay;
    for (const ScreenDisplay& display : lister.displays())
        if (display.isMain) mainDisplay = display.id;
    ASSERT_TRUE(mainDisplay);
    AppBackends backends(ownWindows, rig.display());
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

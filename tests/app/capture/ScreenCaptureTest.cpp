#include "Vistrel/capture/ScreenCapture.h"

#include "Vistrel/platform/testing/FakeCaptureDevices.h"
#include "Vistrel/platform/testing/FakeScreenGrabber.h"

#include <QTemporaryDir>

#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

const ScreenDisplay kMain{69, QStringLiteral("screen"), QRect(0, 0, 1920, 1080), true};
const ScreenDisplay kSide{70, QStringLiteral("HDMI-1"), QRect(1920, 0, 1280, 1024), false};
const ScreenWindow kEditor{0x400007, QStringLiteral("notes.txt"), QStringLiteral("Gedit"), QStringLiteral("gedit"), 42,
                           QRect(100, 80, 757, 491)};

struct ScreenCaptureTest : ::testing::Test {
    QTemporaryDir folder;
    RecordingClock clock;
    FakeScreenGrabber grabber;
    RecordingWriter writer{folder.filePath(QStringLiteral("screen.mov"))};
    ScreenCapture capture{grabber, writer, clock};

    ScreenCaptureTest() {
        grabber.connected = {kMain, kSide};
        grabber.openWindows = {kEditor};
    }

    static CaptureOptions optionsFor(CaptureTarget target) {
        CaptureOptions options;
        options.target = std::move(target);
        options.systemAudio = false;
        return options;
    }
};

TEST_F(ScreenCaptureTest, TargetsBecomeRectanglesDescriptionsAndPixelSizes) {
    struct Case {
        CaptureTarget target;
        QRect rect;
        QString description;
        QSize pixels;
        ScreenGrabber::Request::Kind kind;
    };
    const auto rectangle = ScreenGrabber::Request::Kind::rectangle;
    const Case cases[] = {
        {CaptureTarget::display(kMain.id), kMain.frame, QStringLiteral("Display 1920×1080"), QSize(1920, 1080), rectangle},
        {CaptureTarget::display(kSide.id), kSide.frame, QStringLiteral("Display 1280×1024"), QSize(1280, 1024), rectangle},
        {CaptureTarget::area(kMain.id, QRectF(10.5, 20.25, 101, 51)), QRect(10, 20, 102, 52),
         QStringLiteral("Area of 1920×1080 display"), QSize(102, 52), rectangle},
        // An area reaching past its display is clipped to it (grabbing outside the screen fails).
        {CaptureTarget::area(kMain.id, QRectF(1800, 1000, 400, 300)), QRect(1800, 1000, 120, 80),
         QStringLiteral("Area of 1920×1080 display"), QSize(120, 80), rectangle},
        {CaptureTarget::area(kSide.id, QRectF(1000, -50, 1500, 300)), QRect(1920, 0, 580, 250),
         QStringLiteral("Area of 1280×1024 display"), QSize(580, 250), rectangle},
        {CaptureTarget::window(kEditor.id), kEditor.frame, QStringLiteral("Gedit — notes.txt"), QSize(756, 490),
         ScreenGrabber::Request::Kind::window},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description.toStdString());
        CaptureOptions options = optionsFor(c.target);
        options.frameRate = 30;
        options.hideDesktopIcons = false;
        options.excludedBundleIDs = {QStringLiteral("slack")};
        EXPECT_EQ(capture.configure(options), c.pixels);
        EXPECT_EQ(capture.captureRect(), c.rect);
        EXPECT_EQ(capture.targetDescription(), c.description);
        EXPECT_EQ(capture.scale(), 1.0);
        ASSERT_NE(grabber.lastOpened, nullptr);
        const ScreenGrabber::Request& request = grabber.lastOpened->request;
        EXPECT_EQ(request.kind, c.kind);
        EXPECT_EQ(request.frameRate, 30);
        if (c.kind == rectangle) {
            EXPECT_EQ(request.rect, c.rect);
            EXPECT_EQ(request.outputSize, c.rect.size());
            EXPECT_FALSE(request.hideDesktop);
            EXPECT_TRUE(request.hideNotifications);
            EXPECT_EQ(request.excludedAppIDs, QStringList{QStringLiteral("slack")});
        } else {
            EXPECT_EQ(request.windowID, kEditor.id);
            EXPECT_EQ(request.outputSize, c.pixels);
        }
    }
}

TEST_F(ScreenCaptureTest, TargetsThatCannotBeRecordedFailBeforeTheTake) {
    struct Case {
        CaptureTarget target;
        std::vector<ScreenDisplay> displays;
        QString description;
    };
    const QString displayGone = QStringLiteral(
        "The display you picked isn't connected any more. Pick a display in the record panel.");
    const QString noDisplay = QStringLiteral("No display is available to record.");
    const Case cases[] = {
        {CaptureTarget::display(99), {kMain}, displayGone},
        {CaptureTarget::area(99, QRectF(0, 0, 300, 300)), {kMain}, displayGone},
        {CaptureTarget::display(kMain.id), {}, noDisplay},
        {CaptureTarget::device(QStringLiteral("phone")), {kMain}, noDisplay},
        {CaptureTarget::window(0x999), {kMain}, QStringLiteral("The window you picked has closed.")},
        // 40 pixels or less left on a side once clipped.
        {CaptureTarget::area(kMain.id, QRectF(1880, 100, 400, 400)), {kMain},
         QStringLiteral("The area you picked is too small to record. Pick a larger area.")},
        {CaptureTarget::area(kMain.id, QRectF(-500, -500, 100, 100)), {kMain},
         QStringLiteral("The area you picked is too small to record. Pick a larger area.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description.toStdString());
        grabber.connected = c.displays;
        grabber.lastOpened = nullptr;
        try {
            capture.configure(optionsFor(c.target));
            ADD_FAILURE() << "configured";
        } catch (const UserFacingError& error) {
            EXPECT_EQ(error.description(), c.description);
        }
        EXPECT_EQ(grabber.lastOpened, nullptr);
    }
    // Nothing configured: start and stop do nothing.
    capture.start();
    capture.stop();
    EXPECT_EQ(capture.framesReceived(), 0);
}

TEST_F(ScreenCaptureTest, PixelSizesAreCappedAndEven) {
    struct Case {
        QSizeF points;
        double scale;
        QSize pixels;
    };
    const Case cases[] = {
        {{1920, 1080}, 2, {3840, 2160}}, {{3008, 1692}, 2, {5120, 2880}}, {{101, 51}, 1, {100, 50}},
        {{756.5, 490.5}, 2, {1512, 980}}, {{7680, 2160}, 1, {5120, 1440}}, {{0, 100}, 1, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ScreenCapture::pixelSizeFor(c.points, c.scale), c.pixels) << c.points.width();
}

TEST_F(ScreenCaptureTest, WindowsAreDescribedByAppAndTitle) {
    EXPECT_EQ(ScreenCapture::windowDescription(QStringLiteral("Gedit"), QStringLiteral("notes.txt")),
              QStringLiteral("Gedit — notes.txt"));
    EXPECT_EQ(ScreenCapture::windowDescription({}, QStringLiteral("notes.txt")), QStringLiteral("notes.txt"));
    EXPECT_EQ(ScreenCapture::windowDescription(QStringLiteral("Gedit"), {}), QStringLiteral("Gedit"));
    EXPECT_EQ(ScreenCapture::windowDescription({}, {}), QString());
}

TEST_F(ScreenCaptureTest, TheFirstFrameStartsTheClockAndFramesReachTheWriter) {
    CaptureOptions options = optionsFor(CaptureTarget::area(kMain.id, QRectF(0, 0, 64, 48)));
    options.frameRate = 0; // an unusable rate falls back to 60
    const QSize size = capture.configure(options);
    EXPECT_EQ(grabber.lastOpened->request.frameRate, 60);
    writer.configureVideo(size.width(), size.height(), RecordingWriter::VideoCodec::h264, 30);
    int firstFrames = 0;
    capture.onFirstFrame = [&] { ++firstFrames; };
    QString stoppedBecause;
    QObject::connect(&capture, &ScreenSource::error, [&](const QString& reason) { stoppedBecause = reason; });
    capture.start();
    EXPECT_FALSE(clock.hasStarted());

    QImage frame(size, QImage::Format_RGB32);
    frame.fill(Qt::darkCyan);
    const double host = 1000;
    for (int i = 0; i < 3; ++i)
        grabber.lastOpened->push(frame, *SampleTime::fromSeconds(host + i / 30.0, 1'000'000'000));
    grabber.lastOpened->push(frame, SampleTime{}); // no stamp: not a complete frame
    EXPECT_EQ(clock.start(), std::optional(host));
    EXPECT_EQ(firstFrames, 1);
    EXPECT_EQ(capture.framesReceived(), 3);
    EXPECT_EQ(capture.audioBuffersReceived(), 0);

    grabber.lastOpened->fail(QStringLiteral("The window you picked has closed."));
    EXPECT_EQ(stoppedBecause, QStringLiteral("The window you picked has closed."));
    capture.stop();
    writer.finish(std::nullopt, 10);
    EXPECT_EQ(writer.counts().videoAppended, 3);
}

// The ticks a busy grab missed hold the picture before them: the stretch from that picture to
// the next one grabbed is the take's unseen time.
TEST_F(ScreenCaptureTest, TicksMissedMakeTheTakesUnseenStretches) {
    const QSize size = capture.configure(optionsFor(CaptureTarget::area(kMain.id, QRectF(0, 0, 64, 48))));
    writer.configureVideo(size.width(), size.height(), RecordingWriter::VideoCodec::h264, 30);
    capture.start();
    QImage frame(size, QImage::Format_RGB32);
    frame.fill(Qt::darkCyan);
    const auto at = [](double seconds) { return *SampleTime::fromSeconds(1000 + seconds, 1'000'000'000); };
    grabber.lastOpened->push(frame, at(0));
    grabber.lastOpened->push(frame, at(0.1));
    for (int tick = 1; tick <= 10; ++tick) grabber.lastOpened->pushHeld(frame, at(0.1 + tick * 0.1));
    grabber.lastOpened->push(frame, at(1.2));
    grabber.lastOpened->pushHeld(frame, at(1.25));
    grabber.lastOpened->push(frame, at(1.3));
    grabber.lastOpened->push(frame, at(1.4));
    capture.stop();
    writer.finish(std::nullopt, 10);
    const std::vector<TimeRange> unseen = capture.unseen();
    ASSERT_EQ(unseen.size(), 2u);
    EXPECT_NEAR(unseen[0].start, 0.1, 1e-6);
    EXPECT_NEAR(unseen[0].end, 1.2, 1e-6);
    EXPECT_NEAR(unseen[1].start, 1.2, 1e-6);
    EXPECT_NEAR(unseen[1].end, 1.3, 1e-6);
}

TEST_F(ScreenCaptureTest, SystemSoundIsRecordedOnlyAfterTheFirstFrame) {
    FakeCaptureDevices devices;
    ScreenCapture withSound(grabber, writer, clock, &devices);
    CaptureOptions options = optionsFor(CaptureTarget::display(kMain.id));
    options.systemAudio = true;
    withSound.configure(options);
    ASSERT_EQ(devices.opened.count(ScreenCapture::systemAudioDeviceID), 1u);
    FakeCaptureStream* sound = devices.opened[ScreenCapture::systemAudioDeviceID];
    withSound.start();
    EXPECT_TRUE(sound->isRunning());
    sound->push(AudioSample{*SampleTime::fromSeconds(99.9, 48000), 2, 48000, std::vector<float>(960)});
    EXPECT_EQ(withSound.audioBuffersReceived(), 1);
    EXPECT_FALSE(clock.hasStarted());
    withSound.stop();
    EXPECT_FALSE(sound->isRunning());

    options.systemAudio = false;
    devices.opened.clear();
    ScreenCapture silent(grabber, writer, clock, &devices);
    silent.configure(options);
    EXPECT_TRUE(devices.opened.empty());
}

} // namespace
} // namespace vistrel

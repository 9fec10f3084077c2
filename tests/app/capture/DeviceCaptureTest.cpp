#include "Vistrel/capture/DeviceCapture.h"

#include "Vistrel/platform/testing/FakeCaptureDevices.h"
#include "Vistrel/capture/DeviceCaptureError.h"
#include "Vistrel/capture/LevelMeter.h"
#include "Vistrel/capture/MicLevelMonitor.h"

#include "tests/app/recording/TestPattern.h"
#include "tests/support/MediaProbe.h"

#include <QTemporaryDir>

#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

const CaptureDeviceInfo kBuiltIn{QStringLiteral("builtin"), QStringLiteral("Built-in Microphone")};
const CaptureDeviceInfo kHeadset{QStringLiteral("headset"), QStringLiteral("Headset")};
const CaptureDeviceInfo kWebcam{QStringLiteral("/dev/video0"), QStringLiteral("FaceTime HD Camera")};

struct DeviceCaptureTest : ::testing::Test {
    QTemporaryDir folder;
    RecordingClock clock;
    FakeCaptureDevices devices;

    DeviceCaptureTest() {
        devices.microphones = {kBuiltIn, kHeadset};
        devices.defaultMicrophone = kBuiltIn;
        devices.cameras = {kWebcam};
        devices.defaultCamera = kWebcam;
    }
    QString file(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
};

TEST_F(DeviceCaptureTest, OpensTheChosenDeviceOrFallsBackToTheDefault) {
    struct Case {
        std::optional<QString> id;
        QString expectedName;
        bool usedFallback;
    };
    const Case cases[] = {{kHeadset.id, kHeadset.name, false},
                          {std::nullopt, kBuiltIn.name, false},
                          {QStringLiteral("unplugged"), kBuiltIn.name, true}};
    for (const Case& c : cases) {
        DeviceCapture capture(devices, CaptureKind::microphone, c.id, file("mic.mov"), clock);
        EXPECT_EQ(capture.deviceName(), c.expectedName);
        EXPECT_EQ(capture.usedFallback(), c.usedFallback);
    }
    devices.defaultMicrophone.reset();
    devices.defaultCamera.reset();
    for (const CaptureKind kind : {CaptureKind::microphone, CaptureKind::camera}) {
        try {
            DeviceCapture capture(devices, kind, QStringLiteral("unplugged"), file("x.mov"), clock);
            ADD_FAILURE();
        } catch (const DeviceCaptureError& error) {
            EXPECT_EQ(error.description(), kind == CaptureKind::camera ? QStringLiteral("No camera is available.")
                                                                       : QStringLiteral("No microphone is available."));
        }
    }
}

TEST_F(DeviceCaptureTest, MicrophoneBuffersAreMeteredAlwaysButWrittenOnlyOnTheRunningClock) {
    DeviceCapture microphone(devices, CaptureKind::microphone, std::nullopt, file("mic.mov"), clock);
    int heard = 0;
    microphone.audioListener = [&](const AudioSample&) { ++heard; };
    microphone.start();
    FakeCaptureStream& stream = *devices.opened.at(kBuiltIn.id);
    EXPECT_EQ(stream.audioBufferMs(), 0) << "a take keeps the short default buffers, for fine stamps";

    stream.push(test::sine(9.9, 960)); // before the first screen frame
    EXPECT_GT(microphone.smoothedLevel(), 0.8f);
    clock.startIfNeeded(10);
    stream.push(test::sine(9.98, 960)); // heard before the first frame, on its way as the clock started
    for (int i = 0; i < 50; ++i) stream.push(test::sine(10 + i * 0.02, 960));
    clock.pause(11);
    stream.push(test::sine(11.5, 960)); // inside the pause
    clock.resume(12);
    for (int i = 0; i < 25; ++i) stream.push(test::sine(12 + i * 0.02, 960));

    const std::optional<QString> path = microphone.stop(SampleTime::fromSeconds(1.5, 600));
    ASSERT_EQ(path, file("mic.mov"));
    EXPECT_EQ(heard, 78);
    EXPECT_EQ(microphone.buffersReceived(), 78);
    EXPECT_EQ(microphone.buffersBeforeStart(), 2);
    EXPECT_EQ(microphone.statusLine(),
              QStringLiteral("microphone 'Built-in Microphone': running=false buffers=78 (before start 2) | "
                             "mic.mov: status=2 started=true video=0 videoDropped=0 audio=75 audioDropped=0 error=none"));
    const std::optional<MediaProbe> probe = MediaProbe::read(*path);
    ASSERT_TRUE(probe);
    EXPECT_NEAR(probe->durationSeconds, 1.5, 0.05);
}

TEST_F(DeviceCaptureTest, TheFirstCameraFrameFixesTheFileSize) {
    RecordingWriter::Options roomy;
    roomy.videoQueueCapacity = 64; // the frames come faster than real time
    DeviceCapture camera(devices, CaptureKind::camera, kWebcam.id, file("camera.mov"), clock, roomy);
    camera.start();
    FakeCaptureStream& stream = *devices.opened.at(kWebcam.id);
    stream.push(test::testPattern({640, 480}, 0), test::at(0.5)); // before the clock: sets nothing
    clock.startIfNeeded(1);
    stream.push(test::testPattern({640, 480}, 0), test::at(0.95)); // taken before the clock, arriving after
    stream.push(test::testPattern({321, 241}, 1), test::at(1.0));
    for (int frame = 2; frame < 30; ++frame) stream.push(test::testPattern({640, 480}, frame), test::at(1 + frame / 30.0));
    const std::optional<QString> path = camera.stop(std::nullopt);
    EXPECT_EQ(camera.buffersBeforeStart(), 2);
    ASSERT_TRUE(path);
    const std::optional<MediaProbe> probe = MediaProbe::read(*path);
    ASSERT_TRUE(probe);
    const MediaProbe::Stream* video = probe->stream(QStringLiteral("video"));
    ASSERT_TRUE(video);
    EXPECT_EQ(QSize(video->width, video->height), QSize(320, 240));
    EXPECT_EQ(video->codecName, QStringLiteral("h264"));
    EXPECT_EQ(video->frames, 29);
}

TEST_F(DeviceCaptureTest, ACaptureWhoseWriterNeverStartedGivesNoFile) {
    DeviceCapture camera(devices, CaptureKind::camera, std::nullopt, file("camera.mov"), clock);
    camera.start();
    EXPECT_EQ(camera.stop(SampleTime::fromSeconds(3, 600)), std::nullopt);
}

TEST_F(DeviceCaptureTest, ProblemsAreReportedInASentence) {
    DeviceCapture camera(devices, CaptureKind::camera, std::nullopt, file("camera.mov"), clock);
    QStringList problems;
    QObject::connect(&camera, &DeviceCapture::problem, [&](const QString& sentence) { problems << sentence; });
    camera.start();
    devices.opened.at(kWebcam.id)->disconnect();
    devices.opened.at(kWebcam.id)->fail(QString());
    devices.opened.at(kWebcam.id)->fail(QStringLiteral("Input/output error"));
    ASSERT_EQ(problems.size(), 3);
    EXPECT_EQ(problems[0], QStringLiteral("The camera “FaceTime HD Camera” was disconnected during the recording."));
    EXPECT_EQ(problems[1], QStringLiteral("The camera stopped working: unknown error."));
    EXPECT_EQ(problems[2], QStringLiteral("The camera stopped working: Input/output error."));
}

TEST(LevelMeterTest, PeaksAndLevelsFollowTheMeterScales) {
    const std::vector<float> half = {0.0f, 16384.0f / 32767.0f, -0.25f};
    EXPECT_NEAR(*LevelMeter::peak(half), 0.5, 1e-4);
    EXPECT_NEAR(LevelMeter::decibels(*LevelMeter::peak(half)), -6.02, 0.01);
    EXPECT_NEAR(LevelMeter::scaled(LevelMeter::decibels(*LevelMeter::peak(half)), -50), 0.88, 0.001);
    EXPECT_EQ(LevelMeter::scaled(LevelMeter::decibels(*LevelMeter::peak(std::vector<float>(10, 0.0f))), -50), 0);
    EXPECT_EQ(LevelMeter::peak(std::vector<float>{2.0f}), 1.0f);
    EXPECT_FALSE(LevelMeter::peak({}));
    EXPECT_EQ(LevelMeter::recordingLevel(0, 1), 1);
    EXPECT_NEAR(LevelMeter::recordingLevel(1, 0), 0.85, 1e-6);
}

TEST_F(DeviceCaptureTest, ThePreviewMeterSmoothsAndStops) {
    MicLevelMonitor monitor(devices);
    monitor.start(std::nullopt);
    EXPECT_FALSE(monitor.isActive());
    monitor.start(QStringLiteral("unplugged"));
    EXPECT_FALSE(monitor.isActive());

    monitor.start(kHeadset.id);
    ASSERT_TRUE(monitor.isActive());
    EXPECT_EQ(devices.opened.at(kHeadset.id)->audioBufferMs(), MicLevelMonitor::kPollIntervalMs)
        << "the meter's sound comes once a poll";
    const std::vector<double> rising = {0.4, 0.6, 0.7, 0.75};
    for (const double expected : rising) {
        monitor.applyPoll(-12);
        EXPECT_NEAR(monitor.level(), expected, 1e-9);
    }
    for (int i = 0; i < 40; ++i) monitor.applyPoll(-12);
    EXPECT_NEAR(monitor.level(), 0.8, 1e-6);
    for (const double expected : {0.4, 0.2, 0.1}) {
        monitor.applyPoll(-70);
        EXPECT_NEAR(monitor.level(), expected, 1e-6);
    }
    monitor.applyPoll(std::nullopt);
    EXPECT_NEAR(monitor.level(), 0.1, 1e-6) << "no sound leaves the level where it was";

    devices.log.clear();
    monitor.start(kBuiltIn.id);
    EXPECT_EQ(devices.log, QStringList({QStringLiteral("stop headset"), QStringLiteral("open builtin")}))
        << "the first microphone is stopped before the second opens";
    EXPECT_EQ(monitor.level(), 0);
    devices.opened.at(kBuiltIn.id)->push(test::sine(0, 3840, 1, 0.5f));
    EXPECT_NEAR(*monitor.recentDbfs(), LevelMeter::decibels(0.5 / std::sqrt(2.0)), 0.05);
    monitor.stop();
    EXPECT_FALSE(monitor.isActive());
}

} // namespace
} // namespace vistrel

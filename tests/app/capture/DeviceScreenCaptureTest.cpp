#include "Vistrel/capture/DeviceScreenCapture.h"

#include "Vistrel/platform/testing/FakeDeviceScreens.h"
#include "Vistrel/platform/unavailable/NoDeviceScreens.h"

#include "tests/app/recording/TestPattern.h"

#include <QTemporaryDir>

#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

const DeviceScreens::Device kPhone{QStringLiteral("phone-1"), QStringLiteral("Ada's iPhone"), QSize(1179, 2556)};
const DeviceScreens::Device kTablet{QStringLiteral("tablet-1"), QStringLiteral("Studio iPad"), QSize(1640, 2360)};

struct DeviceScreenCaptureTest : ::testing::Test {
    QTemporaryDir folder;
    RecordingClock clock;
    FakeDeviceScreens screens;
    // Room for every frame a test pushes at once: what reaches the writer is checked, not its queue.
    static RecordingWriter::Options roomy() {
        RecordingWriter::Options options;
        options.videoQueueCapacity = 64;
        return options;
    }
    RecordingWriter writer{folder.filePath(QStringLiteral("screen.mov")), roomy()};
    DeviceScreenCapture::FirstFrameWait quickWait{5, std::chrono::milliseconds(10)};
};

TEST_F(DeviceScreenCaptureTest, WithoutAnAttachedDeviceItIsNotConnected) {
    NoDeviceScreens none;
    for (DeviceScreens* backend : {static_cast<DeviceScreens*>(&screens), static_cast<DeviceScreens*>(&none)}) {
        DeviceScreenCapture capture(*backend, kPhone.id, writer, clock, quickWait);
        try {
            capture.configure(false);
            ADD_FAILURE();
        } catch (const DeviceScreenError& error) {
            EXPECT_EQ(error.kind(), DeviceScreenError::Kind::notConnected);
            EXPECT_EQ(error.description(), QStringLiteral("No iPhone or iPad found. Connect it with a cable, unlock it "
                                                          "and tap Trust, then wait a few seconds."));
        }
    }
}

TEST_F(DeviceScreenCaptureTest, AMissingIdRecordsTheAttachedDeviceAtAnEvenSize) {
    screens.attached = {kTablet, kPhone};
    struct Case {
        QString id;
        QString expectedID;
        QString expectedName;
        QSize expectedSize;
    };
    const Case cases[] = {{kPhone.id, kPhone.id, kPhone.name, QSize(1178, 2556)},
                          {QStringLiteral("gone"), kTablet.id, kTablet.name, QSize(1640, 2360)}};
    for (const Case& c : cases) {
        DeviceScreenCapture capture(screens, c.id, writer, clock, quickWait);
        EXPECT_EQ(capture.targetDescription(), QStringLiteral("iPhone"));
        EXPECT_EQ(capture.configure(false), c.expectedSize);
        EXPECT_EQ(screens.lastOpenedID, c.expectedID);
        EXPECT_EQ(capture.targetDescription(), c.expectedName);
        EXPECT_EQ(capture.captureRect(), QRect());
        EXPECT_EQ(capture.scale(), 1.0);
    }
}

TEST_F(DeviceScreenCaptureTest, ADeviceThatSendsNothingFailsToStartAndIsStopped) {
    screens.attached = {kPhone};
    DeviceScreenCapture capture(screens, kPhone.id, writer, clock, quickWait);
    capture.configure(false);
    try {
        capture.start();
        ADD_FAILURE();
    } catch (const DeviceScreenError& error) {
        EXPECT_EQ(error.description(),
                  QStringLiteral("The iPhone or iPad isn't sending its screen. Unlock it, keep it awake, and try again."));
    }
    EXPECT_FALSE(screens.lastOpened->isRunning());

    auto idle = std::make_unique<FakeDeviceScreenStream>();
    idle->runs = false;
    screens.nextStream = std::move(idle);
    DeviceScreenCapture notRunning(screens, kPhone.id, writer, clock, quickWait);
    notRunning.configure(false);
    EXPECT_THROW(notRunning.start(), DeviceScreenError);
}

TEST_F(DeviceScreenCaptureTest, TheFirstPictureStartsTheClockAndEverySampleReachesTheWriter) {
    screens.attached = {kPhone};
    auto stream = std::make_unique<FakeDeviceScreenStream>();
    stream->framesOnStart = {{test::testPattern({1178, 2556}, 0), test::at(50)}};
    screens.nextStream = std::move(stream);
    writer.configureVideo(1178, 2556, RecordingWriter::VideoCodec::h264, 30);
    writer.configureAudio(2, 48000);
    DeviceScreenCapture capture(screens, kPhone.id, writer, clock, quickWait);
    capture.configure(true);
    FakeDeviceScreenStream& device = *screens.lastOpened;
    EXPECT_FALSE(clock.hasStarted());
    capture.start();
    EXPECT_TRUE(device.withAudio());
    EXPECT_EQ(clock.start(), 50.0);
    for (int frame = 1; frame < 10; ++frame) device.push(test::testPattern({1178, 2556}, frame), test::at(50 + frame / 30.0));
    device.push(test::sine(50.1, 4800, 2));
    capture.stop();
    writer.finish(std::nullopt);
    EXPECT_EQ(capture.framesReceived(), 10);
    EXPECT_EQ(capture.audioBuffersReceived(), 1);
    EXPECT_EQ(writer.counts(), (RecordingWriter::Counts{10, 0, 1, 0}));

    QStringList errors;
    QObject::connect(&capture, &DeviceScreenCapture::error, [&](const QString& description) { errors << description; });
    device.disconnect();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0], QStringLiteral("The iPhone or iPad was disconnected or locked, so the recording stopped."));
}

TEST_F(DeviceScreenCaptureTest, WithoutSystemAudioNoSoundArrives) {
    screens.attached = {kPhone};
    auto stream = std::make_unique<FakeDeviceScreenStream>();
    stream->framesOnStart = {{test::testPattern({64, 64}, 0), test::at(1)}};
    screens.nextStream = std::move(stream);
    DeviceScreenCapture capture(screens, kPhone.id, writer, clock, quickWait);
    capture.configure(false);
    capture.start();
    screens.lastOpened->push(test::sine(1.1, 480, 2));
    EXPECT_FALSE(screens.lastOpened->withAudio());
    EXPECT_EQ(capture.audioBuffersReceived(), 0);
}

} // namespace
} // namespace vistrel

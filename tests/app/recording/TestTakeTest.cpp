// A take on the desktop rig: the screen writer records a drawn test pattern and the rig's sine
// source, and the microphone path records and meters the sine on its own.

#include "Vistrel/platform/linux/LinuxCaptureDevices.h"
#include "Vistrel/capture/DeviceCapture.h"
#include "Vistrel/capture/DeviceCaptureError.h"
#include "Vistrel/capture/LevelMeter.h"
#include "Vistrel/capture/MicLevelMonitor.h"
#include "Vistrel/capture/RecordingWriter.h"

#include "tests/app/recording/TestPattern.h"
#include "tests/support/DesktopRig.h"
#include "tests/support/MediaProbe.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <thread>

namespace vistrel {
namespace {

// The rig's tone plays at half of full scale: its peak reads −6.02 dBFS, its RMS −9.03.
constexpr double kSinePeak = 0.5;

void sleepUntilHost(double host) {
    // std::chrono::steady_clock is CLOCK_MONOTONIC, the host clock.
    std::this_thread::sleep_until(std::chrono::steady_clock::time_point(
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(host))));
}

void processEventsFor(int milliseconds) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

TEST(TestTakeTest, FiveSecondsOfPatternAndSineBecomeAQuickTimeFile) {
    DesktopRig rig;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("screen.mov"));
    RecordingClock clock;
    // A queue for the whole take: on a busy machine the encoder may fall behind for a while, and
    // this take is about the file, not about dropping frames under load.
    RecordingWriter::Options options;
    options.videoQueueCapacity = 150;
    RecordingWriter writer(path, options);
    constexpr QSize size(1280, 720);
    writer.configureVideo(size.width(), size.height(), RecordingWriter::VideoCodec::h264, 30);
    writer.configureAudio(2, 48000);

    LinuxCaptureDevices devices;
    const std::optional<CaptureDeviceInfo> microphone = devices.defaultDevice(CaptureKind::microphone);
    ASSERT_TRUE(microphone);
    EXPECT_EQ(microphone->id, DesktopRig::sineSourceName);
    std::unique_ptr<CaptureStream> sound = devices.open(CaptureKind::microphone, *microphone);
    CaptureStream::Callbacks callbacks;
    callbacks.audio = [&](AudioSample sample) {
        if (!clock.hasStarted()) return;
        if (const std::optional<SampleTime> time = clock.retime(sample.time)) {
            sample.time = *time;
            writer.appendAudio(std::move(sample));
        }
    };
    sound->start(callbacks);

    // Drawn beforehand, so a busy machine cannot make the take run late.
    std::vector<QImage> pictures;
    for (int frame = 0; frame < 30; ++frame) pictures.push_back(test::testPattern(size, frame));
    const double first = RecordingClock::hostTime();
    for (int frame = 0; frame < 150; ++frame) {
        const double host = first + frame / 30.0;
        sleepUntilHost(host);
        clock.startIfNeeded(host);
        writer.appendVideo(pictures[std::size_t(frame) % pictures.size()],
                           *clock.retime(*SampleTime::fromSeconds(host, 1'000'000'000)));
    }
    sleepUntilHost(first + 5.0);
    const std::optional<SampleTime> end = SampleTime::fromSeconds(*clock.elapsed(), 600);
    sound->stop();
    writer.finish(end);

    const QRegularExpression statusLine(QStringLiteral(
        "^screen\\.mov: status=2 started=true video=(\\d+) videoDropped=0 audio=(\\d+) audioDropped=0 error=none$"));
    const QRegularExpressionMatch match = statusLine.match(writer.statusLine());
    ASSERT_TRUE(match.hasMatch()) << writer.statusLine().toStdString();
    // The end time, a little after the last frame, may hold the last picture once or twice more.
    EXPECT_GE(match.captured(1).toInt(), 150);
    EXPECT_LE(match.captured(1).toInt(), 152);
    EXPECT_GT(match.captured(2).toInt(), 150) << "about fifty 20 ms buffers a second";

    const std::optional<MediaProbe> probe = MediaProbe::read(path);
    ASSERT_TRUE(probe);
    ASSERT_EQ(probe->streams.size(), 2u);
    const MediaProbe::Stream* video = probe->stream(QStringLiteral("video"));
    const MediaProbe::Stream* audio = probe->stream(QStringLiteral("audio"));
    ASSERT_TRUE(video && audio);
    EXPECT_EQ(video->codecName, QStringLiteral("h264"));
    EXPECT_EQ(QSize(video->width, video->height), size);
    EXPECT_EQ(audio->codecName, QStringLiteral("aac"));
    EXPECT_EQ(audio->sampleRate, 48000);
    EXPECT_NEAR(probe->durationSeconds, 5.0, 0.15);
    EXPECT_NEAR(video->durationSeconds, 5.0, 0.15);
    EXPECT_NEAR(audio->durationSeconds, 5.0, 0.15);
}

TEST(TestTakeTest, TheMicrophoneRecordsAndMetersTheSineSource) {
    DesktopRig rig;
    QTemporaryDir folder;
    RecordingClock clock;
    LinuxCaptureDevices devices;
    DeviceCapture microphone(devices, CaptureKind::microphone, DesktopRig::sineSourceName,
                             folder.filePath(QStringLiteral("mic.mov")), clock);
    EXPECT_FALSE(microphone.usedFallback());
    std::atomic<int> heard = 0;
    microphone.audioListener = [&](const AudioSample& sample) {
        EXPECT_EQ(sample.sampleRate, 48000);
        ++heard;
    };
    microphone.start();
    // Sound heard before the take's first frame is metered, not written.
    for (int waited = 0; heard == 0 && waited < 5000; waited += 10) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_GT(heard, 0) << "no sound within 5 s";
    clock.startIfNeeded(RecordingClock::hostTime());
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    const std::optional<QString> file = microphone.stop(SampleTime::fromSeconds(*clock.elapsed(), 600));

    ASSERT_TRUE(file) << microphone.statusLine().toStdString();
    EXPECT_GT(microphone.buffersBeforeStart(), 0);
    EXPECT_EQ(heard, microphone.buffersReceived());
    // The sine's peak of 0.5 is −6.02 dBFS: (−6.02 + 50) / 50.
    EXPECT_NEAR(microphone.smoothedLevel(), (LevelMeter::decibels(kSinePeak) + 50) / 50, 0.01);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^microphone '.+': running=false buffers=\\d+ \\(before start \\d+\\) \\| "
                                                  "mic\\.mov: status=2 started=true video=0 videoDropped=0 audio=\\d+ "
                                                  "audioDropped=\\d+ error=none$"))
                    .match(microphone.statusLine())
                    .hasMatch())
        << microphone.statusLine().toStdString();
    const std::optional<MediaProbe> probe = MediaProbe::read(*file);
    ASSERT_TRUE(probe);
    const MediaProbe::Stream* audio = probe->stream(QStringLiteral("audio"));
    ASSERT_TRUE(audio);
    EXPECT_EQ(audio->codecName, QStringLiteral("aac"));
    EXPECT_EQ(audio->sampleRate, 48000);
    EXPECT_EQ(audio->channels, 1);
    EXPECT_NEAR(probe->durationSeconds, 1.5, 0.15);

    // The pre-take meter reads the sine's RMS (−9.03 dBFS) on its 60 dB scale.
    MicLevelMonitor monitor(devices);
    monitor.start(DesktopRig::sineSourceName);
    EXPECT_TRUE(monitor.isActive());
    const double expected = (LevelMeter::decibels(kSinePeak / std::sqrt(2.0)) + 60) / 60;
    // The smoothed level closes half the remaining distance every 80 ms once sound arrives.
    for (int waited = 0; std::abs(monitor.level() - expected) >= 0.01 && waited < 5000; waited += 100) processEventsFor(100);
    EXPECT_NEAR(monitor.level(), expected, 0.01);
    monitor.stop();
    EXPECT_FALSE(monitor.isActive());
    EXPECT_EQ(monitor.level(), 0);
}

TEST(TestTakeTest, AMicrophoneThatGoesAwayIsReported) {
    DesktopRig rig;
    QTemporaryDir folder;
    RecordingClock clock;
    LinuxCaptureDevices devices;
    DeviceCapture microphone(devices, CaptureKind::microphone, std::nullopt, folder.filePath(QStringLiteral("mic.mov")), clock);
    QStringList problems;
    // Reported from the sound server's thread, delivered on this one.
    QObject::connect(&microphone, &DeviceCapture::problem, &microphone, [&](const QString& sentence) { problems << sentence; });
    microphone.start();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    QProcess pactl;
    pactl.setProcessEnvironment(rig.environment());
    pactl.start(QStringLiteral("pactl"), {QStringLiteral("unload-module"), QStringLiteral("module-remap-source")});
    ASSERT_TRUE(pactl.waitForFinished(5000));
    for (int waited = 0; problems.isEmpty() && waited < 5000; waited += 50) processEventsFor(50);
    ASSERT_EQ(problems.size(), 1);
    EXPECT_EQ(problems.first(),
              QStringLiteral("The microphone “%1” was disconnected during the recording.").arg(microphone.deviceName()));
}

TEST(TestTakeTest, MissingDevicesGiveTheirSentences) {
    // No sound server, and no camera on this machine.
    const QByteArray saved = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", "unix:/nonexistent/vistrel-no-sound-server");
    QTemporaryDir folder;
    RecordingClock clock;
    LinuxCaptureDevices devices;
    struct Case {
        CaptureKind kind;
        QString expected;
    };
    const Case cases[] = {{CaptureKind::microphone, QStringLiteral("No microphone is available.")},
                          {CaptureKind::camera, QStringLiteral("No camera is available.")}};
    for (const Case& c : cases) {
        if (c.kind == CaptureKind::camera && devices.defaultDevice(CaptureKind::camera)) continue; // a real camera is attached
        try {
            DeviceCapture capture(devices, c.kind, QStringLiteral("gone"), folder.filePath(QStringLiteral("x.mov")), clock);
            ADD_FAILURE() << c.expected.toStdString();
        } catch (const DeviceCaptureError& error) {
            EXPECT_EQ(error.description(), c.expected);
        }
    }
    if (saved.isEmpty()) qunsetenv("PULSE_SERVER");
    else qputenv("PULSE_SERVER", saved);
}

} // namespace
} // namespace vistrel

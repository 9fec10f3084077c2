// Sound and picture of a take line up: at a known moment a tone starts playing into the rig's
// sound output while the screen turns from red to green; in the recording, the time from the
// tone's onset in the system sound (screen.mov) and in the microphone (mic.mov, a source fed by
// the same output) to the change, which the video places between its last red frame and its first
// green one, is the time that really passed between them, within one frame.

#include "Render/media/AudioDecoder.h"
#include "Render/media/MediaTime.h"
#include "Render/media/VideoDecoder.h"
#include "Render/media/VideoFrame.h"
#include "Vistrel/platform/OwnWindows.h"
#include "Vistrel/AppBackends.h"
#include "Vistrel/platform/linux/x11/XcbScreenGrabber.h"
#include "Vistrel/capture/RecordingClock.h"
#include "Vistrel/recording/RecordingController.h"

#include "tests/core/project/StoreTestEnvironment.h"
#include "tests/support/DesktopRig.h"
#include "tests/support/PatternWindow.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <pulse/error.h>
#include <pulse/simple.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <numbers>
#include <thread>

namespace vistrel {
namespace {

constexpr int kRate = 48000;
constexpr double kFrameRate = 30;
constexpr QRgb kRed = 0xffff0000;
constexpr QRgb kGreen = 0xff00ff00;

void runUntil(const std::function<bool()>& done, int milliseconds) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Plays silence into the rig's output from its own thread, with little buffered, and on request
// a tone; answers the host time at which the tone's first sample plays.
class TonePlayer {
public:
    explicit TonePlayer(const QString& sink) {
        const pa_sample_spec format{PA_SAMPLE_FLOAT32NE, kRate, 1};
        pa_buffer_attr buffer{};
        buffer.maxlength = std::uint32_t(-1);
        buffer.tlength = kChunk * sizeof(float) * 2;
        buffer.prebuf = std::uint32_t(-1);
        buffer.minreq = std::uint32_t(-1);
        buffer.fragsize = std::uint32_t(-1);
        int error = 0;
        stream_ = pa_simple_new(nullptr, "rig tone", PA_STREAM_PLAYBACK, sink.toUtf8().constData(), "tone",
                                &format, nullptr, &buffer, &error);
        if (!stream_) throw std::runtime_error(pa_strerror(error));
        thread_ = std::thread([this] { play(); });
    }

    ~TonePlayer() {
        stopping_ = true;
        thread_.join();
        pa_simple_free(stream_);
    }

    void requestTone() { requested_ = true; }
    // The host time of the tone's onset, once it is written; NaN before.
    double onset() const { return onset_; }

private:
    static constexpr int kChunk = kRate / 200; // 5 ms

    void play() {
        std::vector<float> chunk(kChunk);
        int toneLeft = 0;
        long long phase = 0;
        while (!stopping_) {
            const bool toneStarts = requested_.exchange(false);
            if (toneStarts) toneLeft = kRate / 4;
            for (float& sample : chunk) {
                sample = toneLeft > 0
                             ? float(0.5 * std::sin(2 * std::numbers::pi * 1000 * double(phase++) / kRate))
                             : 0.0f;
                toneLeft = std::max(0, toneLeft - 1);
            }
            int error = 0;
            if (pa_simple_write(stream_, chunk.data(), chunk.size() * sizeof(float), &error) < 0) return;
            if (toneStarts) {
                // Asked once the tone's first chunk is written: on a busy machine this thread can
                // stall long enough for the stream to run dry, and the latency then counts the wait
                // for it to start again. It runs to the chunk's last sample.
                const pa_usec_t latency = pa_simple_get_latency(stream_, &error);
                onset_ = RecordingClock::hostTime() + double(latency) / 1e6 - double(kChunk) / kRate;
            }
        }
    }

    pa_simple* stream_ = nullptr;
    std::thread thread_;
    std::atomic<bool> stopping_ = false;
    std::atomic<bool> requested_ = false;
    std::atomic<double> onset_ = std::nan("");
};

// Seconds from the file's start to the first sample at half the tone's strength or more.
std::optional<double> toneOnset(const QString& file, double withinSeconds) {
    AudioDecoder decoder(file, -1, 1);
    const std::vector<float> samples =
        decoder.read(MediaTime::fromTicks(0), std::int64_t(withinSeconds * kRate));
    for (std::size_t i = 0; i < samples.size(); ++i)
        if (std::abs(samples[i]) >= 0.25f) return double(i) / kRate;
    return std::nullopt;
}

class AudioVideoSyncRigTest : public storetest::StoreTest {};

TEST_F(AudioVideoSyncRigTest, AToneAndAColourChangeAtTheSameMomentLineUpInTheRecording) {
    DesktopRig rig;
    QProcess silence;
    silence.setProcessEnvironment(rig.environment());
    silence.start(QStringLiteral("pactl"), {QStringLiteral("unload-module"), QStringLiteral("module-sine")});
    ASSERT_TRUE(silence.waitForFinished(10000) && silence.exitCode() == 0) << "the rig's sine keeps playing";
    const QRect screen(0, 0, DesktopRig::kWidth, DesktopRig::kHeight);
    PatternWindow green(rig.display(), {.frame = screen, .title = QStringLiteral("Green"), .plain = kGreen});
    PatternWindow red(rig.display(), {.frame = screen, .title = QStringLiteral("Red"), .plain = kRed});
    TonePlayer player(DesktopRig::sinkName);

    OwnWindows ownWindows;
    std::optional<std::uint32_t> mainDisplay;
    for (const ScreenDisplay& display : XcbScreenGrabber(ownWindows, rig.display()).displays())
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
    recorder.options.frameRate = int(kFrameRate);
    recorder.options.systemAudio = true;
    recorder.options.microphoneID = DesktopRig::sineSourceName;
    std::optional<ProjectPackage> finished;
    recorder.onFinished = [&](const ProjectPackage& package) { finished = package; };

    recorder.start();
    runUntil([&] { return recorder.elapsed() >= 1.5; }, 15000);
    ASSERT_GE(recorder.elapsed(), 1.5) << recorder.lastError().value_or("").toStdString();
    player.requestTone();
    runUntil([&] { return !std::isnan(player.onset()); }, 5000);
    ASSERT_FALSE(std::isnan(player.onset()));
    while (RecordingClock::hostTime() < player.onset())
        std::this_thread::yield();
    // On a busy machine this thread may run late after the tone starts; that moves the change, not
    // the recording's sync, so the change is placed where it really happened.
    const double hideStarted = RecordingClock::hostTime();
    red.hide();
    const double hidden = RecordingClock::hostTime();
    const double changeAfterTone = (hideStarted + hidden) / 2 - player.onset();
    const double tolerance = 1 / kFrameRate + (hidden - hideStarted) / 2;
    runUntil([&] { return recorder.elapsed() >= 3.0; }, 15000);
    QFuture<void> rest = recorder.stop(StopMethod::remote);
    runUntil([&] { return rest.isFinished(); }, 60000);
    ASSERT_TRUE(finished) << recorder.lastError().value_or("").toStdString();

    // The change happened between the last red frame and the first green one.
    std::optional<double> redAt;
    std::optional<double> greenAt;
    VideoDecoder decoder(finished->fileURL("screen.mov"));
    for (double t = 0; t < 4 && !greenAt; t += 0.5 / kFrameRate) {
        const std::shared_ptr<const VideoFrame> frame = decoder.frameAt(*MediaTime::fromSeconds(t));
        if (!frame) break;
        const QColor centre = frame->image().pixelColor(screen.center());
        if (centre.green() > 200 && centre.red() < 60)
            greenAt = frame->time().seconds();
        else if (centre.red() > 200 && centre.green() < 60)
            redAt = frame->time().seconds();
    }
    ASSERT_TRUE(redAt && greenAt) << "the screen never turned from red to green in the recording";
    const double changedAt = (*redAt + *greenAt) / 2;
    const std::optional<double> systemOnset = toneOnset(finished->fileURL("screen.mov"), 4.0);
    const std::optional<double> micOnset = toneOnset(finished->fileURL("mic.mov"), 4.0);
    ASSERT_TRUE(systemOnset && micOnset) << "the tone is missing from the recording";
    EXPECT_NEAR(changedAt - *systemOnset, changeAfterTone, tolerance)
        << "system sound " << *systemOnset << " s, red at " << *redAt << " s, green at " << *greenAt << " s";
    EXPECT_NEAR(changedAt - *micOnset, changeAfterTone, tolerance)
        << "microphone " << *micOnset << " s, red at " << *redAt << " s, green at " << *greenAt << " s";
}

} // namespace
} // namespace vistrel

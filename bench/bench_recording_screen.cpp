// CPU cost of recording the screen, and the frames kept: a 1920 × 1080 display at 30 and at 60
// frames a second for about 10 s each, grabbed by our X11 grabber, converted and encoded (H.264,
// the live preset) by the recording writer; then the same with `ffmpeg -f x11grab` and the same
// settings, for comparison. Both run on a private Xvfb whose whole picture changes 60 times a
// second. CPU time is user + system time of this process (ours) or of the ffmpeg child, divided
// by the wall time: a fraction of one core. Frames kept are those in the file against rate × time.
//
//     build/bench/bench_recording_screen [seconds]

#include "Vistrel/platform/OwnWindows.h"
#include "Vistrel/platform/linux/x11/XcbScreenGrabber.h"
#include "Vistrel/capture/RecordingClock.h"
#include "Vistrel/capture/RecordingWriter.h"
#include "Vistrel/capture/ScreenCapture.h"

#include "tests/support/DesktopRig.h"
#include "tests/support/MediaProbe.h"
#include "tests/support/PatternWindow.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

using namespace vistrel;
using namespace std::chrono;

namespace {

constexpr int kFrameRates[] = {30, 60};
constexpr int kPictureRate = 60;

double cpuSeconds(int who) {
    rusage usage{};
    getrusage(who, &usage);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Scrolls a full-screen pattern by a few pixels every frame so every grabbed frame differs.
class MovingPicture {
public:
    explicit MovingPicture(const QString& display)
        : window_(display, {.frame = {0, 0, 1920 + 320, 1080}}), thread_([this] { run(); }) {}
    ~MovingPicture() {
        stop_ = true;
        thread_.join();
    }

private:
    void run() {
        for (int step = 0; !stop_; ++step) {
            window_.setFrame({-(step * 7 % 320), 0, 1920 + 320, 1080});
            std::this_thread::sleep_for(milliseconds(1000 / kPictureRate));
        }
    }
    PatternWindow window_;
    std::atomic<bool> stop_ = false;
    std::thread thread_;
};

struct Outcome {
    double cpu = 0;
    double wall = 0;
    double fraction() const { return wall > 0 ? cpu / wall : 0; }
};

Outcome recordWithOurGrabber(const QString& display, const QString& path, double seconds, int frameRate,
                             QString& status) {
    OwnWindows own;
    XcbScreenGrabber grabber(own, display);
    RecordingClock clock;
    RecordingWriter writer(path);
    ScreenCapture capture(grabber, writer, clock);
    CaptureOptions options;
    options.target = CaptureTarget::display(grabber.displays().front().id);
    options.frameRate = frameRate;
    options.codec = RecordingWriter::VideoCodec::h264;
    options.systemAudio = false;
    const QSize size = capture.configure(options);
    writer.configureVideo(size.width(), size.height(), options.codec, options.frameRate);

    const double cpuBefore = cpuSeconds(RUSAGE_SELF);
    const auto wallBefore = steady_clock::now();
    capture.start();
    std::this_thread::sleep_for(duration<double>(seconds));
    capture.stop();
    const std::optional<double> end = clock.elapsed();
    writer.finish(end ? SampleTime::fromSeconds(*end, 600) : std::nullopt);
    Outcome outcome{cpuSeconds(RUSAGE_SELF) - cpuBefore, duration<double>(steady_clock::now() - wallBefore).count()};
    status = writer.statusLine() + QStringLiteral(" framesReceived=%1").arg(capture.framesReceived());
    return outcome;
}

Outcome recordWithFfmpeg(const QString& display, const QString& path, double seconds, int frameRate,
                         QString& status) {
    const QStringList arguments = {
        QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-y"),
        QStringLiteral("-f"), QStringLiteral("x11grab"), QStringLiteral("-draw_mouse"), QStringLiteral("0"),
        QStringLiteral("-framerate"), QString::number(frameRate), QStringLiteral("-video_size"),
        QStringLiteral("1920x1080"), QStringLiteral("-i"), display, QStringLiteral("-t"), QString::number(seconds),
        QStringLiteral("-vsync"), QStringLiteral("passthrough"), QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"), QStringLiteral("ultrafast"),
        QStringLiteral("-crf"), QStringLiteral("20"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
        QStringLiteral("-g"), QString::number(2 * frameRate), QStringLiteral("-bf"), QStringLiteral("0"),
        QStringLiteral("-movflags"), QStringLiteral("+frag_keyframe+empty_moov"), QStringLiteral("-frag_duration"),
        QStringLiteral("2000000"), path};
    const double cpuBefore = cpuSeconds(RUSAGE_CHILDREN);
    const auto wallBefore = steady_clock::now();
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), arguments);
    ffmpeg.waitForFinished(int(seconds * 1000) + 60000);
    Outcome outcome{cpuSeconds(RUSAGE_CHILDREN) - cpuBefore, duration<double>(steady_clock::now() - wallBefore).count()};
    status = QStringLiteral("exit=%1 %2").arg(ffmpeg.exitCode()).arg(QString::fromUtf8(ffmpeg.readAllStandardError()).trimmed());
    return outcome;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const double seconds = argc > 1 ? std::max(1.0, std::atof(argv[1])) : 10.0;
    QFile loadFile(QStringLiteral("/proc/loadavg"));
    const QByteArray loadAverage = loadFile.open(QIODevice::ReadOnly) ? loadFile.readAll().trimmed() : QByteArray("?");
    DesktopRig rig(DesktopRig::Options{.sound = false});
    MovingPicture picture(rig.display());
    QTemporaryDir folder;

    for (const int frameRate : kFrameRates) {
        QString oursStatus;
        QString ffmpegStatus;
        const QString oursName = QStringLiteral("ours%1.mov").arg(frameRate);
        const QString ffmpegName = QStringLiteral("ffmpeg%1.mov").arg(frameRate);
        const Outcome ours = recordWithOurGrabber(rig.display(), folder.filePath(oursName), seconds, frameRate, oursStatus);
        const Outcome theirs =
            recordWithFfmpeg(rig.display(), folder.filePath(ffmpegName), seconds, frameRate, ffmpegStatus);

        std::printf("1920x1080 @%d fps, H.264 ultrafast crf 20, %.0f s; load average %s\n", frameRate, seconds,
                    loadAverage.constData());
        std::printf("our grabber + writer: %.2f core (%.2f s CPU over %.2f s)  %s\n", ours.fraction(), ours.cpu,
                    ours.wall, qPrintable(oursStatus));
        std::printf("ffmpeg -f x11grab:    %.2f core (%.2f s CPU over %.2f s)  %s\n", theirs.fraction(), theirs.cpu,
                    theirs.wall, qPrintable(ffmpegStatus));
        for (const QString& name : {oursName, ffmpegName}) {
            const std::optional<MediaProbe> probe = MediaProbe::read(folder.filePath(name));
            const MediaProbe::Stream* video = probe ? probe->stream(QStringLiteral("video")) : nullptr;
            const int frames = video ? video->frames : 0;
            const double duration = probe ? probe->durationSeconds : 0.0;
            std::printf("%s: %d frames, %.2f s: kept %.0f %% of %d\n", qPrintable(name), frames, duration,
                        100.0 * frames / (frameRate * seconds), int(frameRate * seconds));
        }
        if (theirs.fraction() > 0) std::printf("ratio ours / ffmpeg: %.2f\n\n", ours.fraction() / theirs.fraction());
    }
    return 0;
}

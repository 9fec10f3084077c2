// CPU cost of recording a Wayland desktop's screen, and the frames kept: 1920 × 1080 at 30 and at
// 60 frames a second for about 10 s each. Ours is a take as the recorder makes one: the portal's
// grab (PortalGrabStream) of a PipeWire screen stream, encoded by the recording writer (H.264, the
// live preset: ultrafast, crf 20, no B-frames). The stream is the rig's stand-in for the portal's,
// which the wlroots portal starts only with a render node: a source in this process, whose CPU is
// measured alone first and taken off ours. In the same run, wf-recorder records the rig's headless
// compositor, whose output has the same size, rate and picture, through wlr-screencopy with libx264
// at the same settings (ultrafast, crf 20, no B-frames, a key frame every 2 s, 4:2:0); its CPU is
// its own process's. What the compositor spends copying frames out counts for neither, as the
// portal's would not. Both figures are fractions of one core; frames kept are those in the file
// against rate × time. Rounds alternate which goes first, on the idle machine and then beside
// `busy` spinning processes; each round is printed, and the median ratio with the load. Where the
// compositor cannot copy out every frame (a loaded machine at 60), wf-recorder encodes fewer: the
// ratio of CPU time per frame kept is printed beside the plain one.
//
//     build/bench/bench_portal_grab [seconds] [rounds] [busy]

#include "Vistrel/platform/linux/portal/PortalGrabStream.h"
#include "Vistrel/platform/linux/portal/StreamPointer.h"

#include "bench/support/BusyLoad.h"
#include "bench/support/ScreenTake.h"
#include "tests/support/MediaProbe.h"
#include "tests/support/PipeWireFrameSource.h"
#include "tests/support/WaylandRig.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

using namespace vistrel;
using namespace std::chrono;

namespace {

constexpr int kFrameRates[] = {30, 60};
const QSize kSize(1920, 1080);

// The rig's screen stream as the desktop's one display.
class StreamGrabber final : public ScreenGrabber {
public:
    explicit StreamGrabber(std::uint32_t nodeID) : nodeID_(nodeID) {}
    bool keepsOwnWindowsOut() const override { return false; }
    std::vector<ScreenDisplay> displays() override {
        return {{1, WaylandRig::outputName, screenFrame(), true}};
    }
    std::vector<ScreenWindow> windows() override { return {}; }
    QRect screenFrame() override { return QRect(QPoint(0, 0), kSize); }
    std::unique_ptr<ScreenGrabStream> open(const Request& request) override {
        return std::make_unique<PortalGrabStream>(request, screenFrame(), -1, nodeID_, pointer_);
    }

private:
    std::uint32_t nodeID_;
    StreamPointer pointer_;
};

struct Outcome {
    double cpu = 0; // fraction of one core
    int frames = 0; // in the file
    double fileSeconds = 0;
    QString note;
};

void readFile(const QString& path, Outcome& outcome) {
    const std::optional<MediaProbe> probe = MediaProbe::read(path);
    const MediaProbe::Stream* video = probe ? probe->stream(QStringLiteral("video")) : nullptr;
    if (!video) return;
    outcome.frames = video->frames;
    outcome.fileSeconds = video->durationSeconds;
}

// The source's sending thread runs while the grab is linked to it, so its time is taken off.
Outcome recordWithOurs(StreamGrabber& grabber, const QString& path, double seconds, int frameRate) {
    const double sourceBefore = bench::threadSeconds(PipeWireFrameSource::threadName);
    const bench::ScreenTakeOutcome take = bench::recordScreenTake(grabber, path, seconds, frameRate);
    const double source = bench::threadSeconds(PipeWireFrameSource::threadName) - sourceBefore;
    Outcome outcome{(take.cpu - source) / take.wall, 0, 0,
                    QStringLiteral("%1 grabbed, %2 dropped by the writer; the source %3 core")
                        .arg(take.framesReceived)
                        .arg(take.videoDropped)
                        .arg(source / take.wall, 0, 'f', 2)};
    readFile(path, outcome);
    return outcome;
}

// Every output frame (no damage tracking, as a take grabs at its rate whatever changes), stopped
// with Ctrl+C as its users do.
Outcome recordWithWfRecorder(const WaylandRig& rig, const QString& path, double seconds, int frameRate) {
    const QStringList arguments = {QStringLiteral("--no-damage"),
                                   QStringLiteral("--output"),
                                   WaylandRig::outputName,
                                   QStringLiteral("--codec"),
                                   QStringLiteral("libx264"),
                                   QStringLiteral("--filter"),
                                   QStringLiteral("format=yuv420p"),
                                   QStringLiteral("--codec-param"),
                                   QStringLiteral("preset=ultrafast"),
                                   QStringLiteral("--codec-param"),
                                   QStringLiteral("crf=20"),
                                   QStringLiteral("--codec-param"),
                                   QStringLiteral("g=%1").arg(2 * frameRate),
                                   QStringLiteral("--bframes"),
                                   QStringLiteral("0"),
                                   QStringLiteral("-f"),
                                   path};
    const double cpuBefore = bench::cpuSeconds(RUSAGE_CHILDREN);
    const auto wallBefore = steady_clock::now();
    QProcess recorder;
    recorder.setProcessEnvironment(rig.environment());
    recorder.setProcessChannelMode(QProcess::MergedChannels);
    recorder.start(QStringLiteral("wf-recorder"), arguments);
    if (!recorder.waitForStarted(5000)) return {0, 0, 0, recorder.errorString()};
    std::this_thread::sleep_for(duration<double>(seconds));
    ::kill(pid_t(recorder.processId()), SIGINT);
    if (!recorder.waitForFinished(30000)) recorder.kill();
    recorder.waitForFinished(5000);
    const double wall = duration<double>(steady_clock::now() - wallBefore).count();
    const QByteArray log = recorder.readAll();
    Outcome outcome{(bench::cpuSeconds(RUSAGE_CHILDREN) - cpuBefore) / wall, 0, 0,
                    recorder.exitCode() == 0 ? QString() : QString::fromUtf8(log.right(400)).trimmed()};
    readFile(path, outcome);
    return outcome;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

QImage pattern() {
    QImage picture(kSize, QImage::Format_RGB32);
    picture.fill(QColor(32, 48, 64));
    QPainter painter(&picture);
    for (int i = 0; i < 12; ++i) painter.fillRect(QRect(i * 150, i * 80, 300, 160), QColor::fromHsv(i * 30, 200, 220));
    return picture;
}

// The compositor's output at the stream's size and rate, showing the stream's picture.
bool showOnCompositor(const WaylandRig& rig, const QString& picturePath, int frameRate) {
    const QString name = WaylandRig::outputName;
    if (!rig.swaymsg({QStringLiteral("output"), name, QStringLiteral("mode"),
                      QStringLiteral("%1x%2@%3Hz").arg(kSize.width()).arg(kSize.height()).arg(frameRate)}) ||
        !rig.swaymsg(
            {QStringLiteral("output"), name, QStringLiteral("bg"), picturePath, QStringLiteral("stretch")}))
        return false;
    // The background client draws the new picture a moment later.
    std::this_thread::sleep_for(1s);
    return rig.screenshot().size() == kSize;
}

void measure(const WaylandRig& rig, const QString& picturePath, double seconds, int rounds, int busy) {
    QTemporaryDir folder;
    for (const int frameRate : kFrameRates) {
        const int expected = int(frameRate * seconds);
        if (!showOnCompositor(rig, picturePath, frameRate)) {
            std::fprintf(stderr, "the compositor's output could not be set to 1920x1080@%d\n", frameRate);
            return;
        }
        PipeWireFrameSource source(kSize, frameRate);
        source.show(pattern());
        StreamGrabber grabber(source.nodeID());
        std::printf("1920x1080 @%d fps, H.264 ultrafast crf 20, %.0f s, %d rounds beside %d busy processes; "
                    "load %s\n",
                    frameRate, seconds, rounds, busy, bench::loadAverage().constData());
        std::vector<double> ratios, perFrameRatios;
        const auto perFrame = [&](const Outcome& outcome) {
            return outcome.frames > 0 ? outcome.cpu * seconds / outcome.frames : 0.0;
        };
        int oursShort = 0, theirsShort = 0;
        for (int round = 0; round < rounds; ++round) {
            const QString ours = folder.filePath(QStringLiteral("ours%1-%2.mov").arg(frameRate).arg(round));
            const QString theirs =
                folder.filePath(QStringLiteral("wf-recorder%1-%2.mp4").arg(frameRate).arg(round));
            // Alternating which goes first, so neither always meets the other's leftovers.
            Outcome a, b;
            if (round % 2 == 0) {
                a = recordWithOurs(grabber, ours, seconds, frameRate);
                b = recordWithWfRecorder(rig, theirs, seconds, frameRate);
            } else {
                b = recordWithWfRecorder(rig, theirs, seconds, frameRate);
                a = recordWithOurs(grabber, ours, seconds, frameRate);
            }
            oursShort += std::max(0, expected - a.frames);
            theirsShort += std::max(0, expected - b.frames);
            if (b.cpu > 0) ratios.push_back(a.cpu / b.cpu);
            if (perFrame(b) > 0) perFrameRatios.push_back(perFrame(a) / perFrame(b));
            std::printf(
                "  round %d: ours %.2f core, %d of %d frames, %.2f s of file (%s); wf-recorder %.2f core, %d "
                "frames, %.2f s of file%s%s; ratio %.2f; CPU a frame kept: ours %.1f ms, wf-recorder %.1f "
                "ms\n",
                round + 1, a.cpu, a.frames, expected, a.fileSeconds, qPrintable(a.note), b.cpu, b.frames,
                b.fileSeconds, b.note.isEmpty() ? "" : " - ", qPrintable(b.note),
                b.cpu > 0 ? a.cpu / b.cpu : 0.0, perFrame(a) * 1000, perFrame(b) * 1000);
            QFile::remove(ours);
            QFile::remove(theirs);
        }
        std::printf("  median ratio ours / wf-recorder %.2f, a frame kept %.2f; frames short of %d a run: "
                    "ours %d in all, wf-recorder %d in all; load %s\n\n",
                    median(ratios), median(perFrameRatios), expected, oursShort, theirsShort,
                    bench::loadAverage().constData());
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const double seconds = argc > 1 ? std::max(1.0, std::atof(argv[1])) : 10.0;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    const int busy = argc > 3 ? std::max(0, std::atoi(argv[3])) : 8;
    WaylandRig rig;
    // In the runtime folder, which the compositor's user may read.
    const QString picturePath = rig.runtimeDir() + QStringLiteral("/pattern.png");
    if (!pattern().save(picturePath) ||
        !QFile::setPermissions(picturePath,
                               QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther))
        return 1;
    measure(rig, picturePath, seconds, rounds, 0);
    if (busy > 0) {
        const bench::BusyLoad load(busy);
        measure(rig, picturePath, seconds, rounds, load.count());
    }
    return 0;
}

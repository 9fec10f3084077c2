// CPU cost of recording the screen, and the frames kept: a 1920 × 1080 display at 30 and at 60
// frames a second for about 10 s each, grabbed by our X11 grabber, converted and encoded (H.264,
// the live preset) by the recording writer; then the same with `ffmpeg -f x11grab`, the same
// settings and as many x264 frame threads as ours codes with (left to itself x264 starts one and
// a half a core, whose hand-overs cost it more processor time for the same frames), for
// comparison. Both run on a private Xvfb whose whole picture changes 60 times a second. CPU time
// is user + system time of this process (ours) or of the ffmpeg child, divided by the wall time:
// a fraction of one core. Frames kept are those in the file against rate × time. Ours starts as a
// take does: the encoder opens before the clock starts; like ffmpeg's whole run, ours counts that
// preparation (the grab's pool of pictures, the encoder's opening) too. Each rate runs `rounds`
// times, ours and ffmpeg alternating, first on the idle machine and then beside `busy` spinning
// processes; every run's frames and the writer's drops are printed, and the median CPU ratio with
// the load.
//
//     build/bench/bench_recording_screen [seconds] [rounds] [busy]
//
// With "under-our-windows" first, it measures instead what a 60 fps display take costs with one
// of our windows (a pill of 440 × 60) over the picture: the grabber that reads what lies beneath
// from the windows there against the one before it (bench/reference), which painted the last
// picture's pixels in. Each round records with both, alternating which goes first, over a
// picture that moves (a window dragged) and one that is drawn anew (a window repainted whole) 60
// times a second; it prints this process's and the X server's CPU time per frame, the frames
// kept and the load.
//
//     build/bench/bench_recording_screen under-our-windows [seconds] [rounds]

#include "bench/reference/PaintOutGrabberBefore.h"
#include "bench/support/BusyLoad.h"
#include "bench/support/ScreenTake.h"
#include "Render/media/MediaWriter.h"
#include "Vistrel/platform/OwnWindows.h"
#include "Vistrel/platform/linux/x11/XcbScreenGrabber.h"
#include "tests/support/DesktopRig.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <unistd.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <thread>
#include <atomic>
#include <vector>

using namespace vistrel;
using namespace std::chrono;

namespace {

constexpr int kFrameRates[] = {30, 60};

struct Outcome {
    double cpu = 0;
    double wall = 0;
    int dropped = 0; // by our writer, its queue full
    double recorded = 0; // ours: the take's length on its clock
    double fraction() const { return wall > 0 ? cpu / wall : 0; }
};

Outcome recordWithOurGrabber(const QString& display, const QString& path, double seconds, int frameRate,
                             QString& status) {
    const bench::ScreenTakeOutcome take = bench::recordScreenTake(display, path, seconds, frameRate);
    status = take.status + QStringLiteral(" framesReceived=%1").arg(take.framesReceived);
    return {take.cpu + take.preparationCpu, take.wall + take.preparationWall, take.videoDropped, take.recorded};
}

Outcome recordWithFfmpeg(const QString& display, const QString& path, double seconds, int frameRate,
                         QString& status) {
    const QStringList arguments = {
        QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-y"),
        QStringLiteral("-f"), QStringLiteral("x11grab"), QStringLiteral("-draw_mouse"), QStringLiteral("0"),
        QStringLiteral("-framerate"), QString::number(frameRate), QStringLiteral("-video_size"),
        QStringLiteral("1920x1080"), QStringLiteral("-i"), display, QStringLiteral("-t"), QString::number(seconds),
        QStringLiteral("-vsync"), QStringLiteral("passthrough"), QStringLiteral("-c:v"), QStringLiteral("libx264"),
        QStringLiteral("-threads"), QString::number(MediaWriter::liveVideoThreads(1920, 1080, frameRate)),
        QStringLiteral("-preset"), QStringLiteral("ultrafast"),
        QStringLiteral("-crf"), QStringLiteral("20"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
        QStringLiteral("-g"), QString::number(2 * frameRate), QStringLiteral("-bf"), QStringLiteral("0"),
        QStringLiteral("-movflags"), QStringLiteral("+frag_keyframe+empty_moov"), QStringLiteral("-frag_duration"),
        QStringLiteral("2000000"), path};
    const double cpuBefore = bench::cpuSeconds(RUSAGE_CHILDREN);
    const auto wallBefore = steady_clock::now();
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), arguments);
    ffmpeg.waitForFinished(int(seconds * 1000) + 60000);
    Outcome outcome{bench::cpuSeconds(RUSAGE_CHILDREN) - cpuBefore, duration<double>(steady_clock::now() - wallBefore).count()};
    status = QStringLiteral("exit=%1 %2").arg(ffmpeg.exitCode()).arg(QString::fromUtf8(ffmpeg.readAllStandardError()).trimmed());
    return outcome;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

void measure(const QString& display, double seconds, int rounds, int busy) {
    QTemporaryDir folder;
    for (const int frameRate : kFrameRates) {
        const int expected = int(frameRate * seconds);
        std::vector<double> ratios;
        int oursShort = 0, theirsShort = 0, oursDropped = 0, oursWorstOffLength = 0;
        std::printf("1920x1080 @%d fps, H.264 ultrafast crf 20 on %d x264 threads each, %.0f s, %d rounds beside %d busy "
                    "processes; load %s\n",
                    frameRate, MediaWriter::liveVideoThreads(1920, 1080, frameRate), seconds, rounds, busy,
                    bench::loadAverage().constData());
        for (int round = 0; round < rounds; ++round) {
            QString oursStatus, ffmpegStatus;
            const QString ours = folder.filePath(QStringLiteral("ours%1-%2.mov").arg(frameRate).arg(round));
            const QString theirs = folder.filePath(QStringLiteral("ffmpeg%1-%2.mov").arg(frameRate).arg(round));
            // Alternating which goes first, so neither always meets the other's leftovers.
            Outcome a, b;
            if (round % 2 == 0) {
                a = recordWithOurGrabber(display, ours, seconds, frameRate, oursStatus);
                b = recordWithFfmpeg(display, theirs, seconds, frameRate, ffmpegStatus);
            } else {
                b = recordWithFfmpeg(display, theirs, seconds, frameRate, ffmpegStatus);
                a = recordWithOurGrabber(display, ours, seconds, frameRate, oursStatus);
            }
            const int oursFrames = bench::framesIn(ours), theirsFrames = bench::framesIn(theirs);
            oursShort += std::max(0, expected - oursFrames);
            // A take of N seconds at R frames a second holds N × R frames.
            const int ofLength = int(std::lround(a.recorded * frameRate));
            oursWorstOffLength = std::max(oursWorstOffLength, std::abs(ofLength - oursFrames));
            oursDropped += a.dropped;
            theirsShort += std::max(0, expected - theirsFrames);
            if (b.fraction() > 0) ratios.push_back(a.fraction() / b.fraction());
            std::printf("  round %d: ours %.2f core, %d of %d frames, %d for its length of %.3f s (%s); ffmpeg %.2f core, "
                        "%d frames; ratio %.2f\n",
                        round + 1, a.fraction(), oursFrames, expected, ofLength, a.recorded, qPrintable(oursStatus), b.fraction(),
                        theirsFrames, b.fraction() > 0 ? a.fraction() / b.fraction() : 0.0);
            QFile::remove(ours);
            QFile::remove(theirs);
        }
        std::printf("  median ratio ours / ffmpeg %.2f (goal at most 0.7); frames short of %d a run: ours %d in all "
                    "(%d dropped by the writer), ffmpeg %d in all; ours at most %d off its length's frames (goal 1); "
                    "load %s\n\n",
                    median(ratios), expected, oursShort, oursDropped, theirsShort, oursWorstOffLength,
                    bench::loadAverage().constData());
    }
}

// A full-screen window painted a new colour 60 times a second.
class RedrawnPicture {
public:
    explicit RedrawnPicture(const QString& display)
        : window_(display, {.frame = {0, 0, 1920, 1080}, .plain = 0xff336699}), thread_([this] { run(); }) {}
    ~RedrawnPicture() {
        stop_ = true;
        thread_.join();
    }

private:
    void run() {
        for (int step = 0; !stop_; ++step) {
            window_.setPlain(qRgb(step * 7 % 256, step * 13 % 256, 128));
            std::this_thread::sleep_for(milliseconds(1000 / 60));
        }
    }
    PatternWindow window_;
    std::atomic<bool> stop_ = false;
    std::thread thread_;
};

// User + system seconds of a process, from /proc.
double processSeconds(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return 0;
    const QByteArray line = stat.readAll();
    // The fields after the command's closing parenthesis: utime and stime are the 12th and 13th.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13) return 0;
    return double(fields[11].toLongLong() + fields[12].toLongLong()) / double(sysconf(_SC_CLK_TCK));
}

struct UnderOutcome {
    double ownMsPerFrame = 0;
    double serverMsPerFrame = 0;
    int frames = 0;
};

// Our window becomes ours once the take's first frame has come, as the take's bar shows then.
UnderOutcome recordUnderOurWindow(ScreenGrabber& grabber, OwnWindows& own, std::uint32_t ours, qint64 server,
                                  const QString& path, double seconds) {
    constexpr int kRate = 60;
    own.remove(ours);
    const double serverBefore = processSeconds(server);
    const bench::ScreenTakeOutcome take =
        bench::recordScreenTake(grabber, path, seconds, kRate, [&] { own.add(ours); });
    const double serverCpu = processSeconds(server) - serverBefore;
    const double ticks = std::max(1.0, take.wall * kRate);
    return {1000 * take.cpu / ticks, 1000 * serverCpu / ticks, bench::framesIn(path)};
}

void measureUnderOurWindows(const DesktopRig& rig, double seconds, int rounds) {
    QTemporaryDir folder;
    for (const bool redrawn : {false, true}) {
        std::printf("1920x1080 @60 fps, our 440x60 pill over a picture %s 60 times a second, %.0f s, %d rounds; load %s\n",
                    redrawn ? "drawn anew" : "moved", seconds, rounds, bench::loadAverage().constData());
        std::optional<bench::MovingPicture> moving;
        std::optional<RedrawnPicture> drawn;
        if (redrawn) drawn.emplace(rig.display());
        else moving.emplace(rig.display());
        // Mapped after the picture, so it stands over it.
        OwnWindows own;
        const PatternWindow pill(rig.display(), {.frame = {740, 10, 440, 60}, .className = QStringLiteral("Vistrel"),
                                                 .plain = 0xffff00ff});
        std::vector<double> ownRatios, serverRatios, totals[2];
        for (int round = 0; round < rounds; ++round) {
            UnderOutcome outcome[2]; // before, after
            for (int turn = 0; turn < 2; ++turn) {
                const int which = (round + turn) % 2;
                const QString path = folder.filePath(QStringLiteral("take%1.mov").arg(which));
                if (which == 0) {
                    bench::PaintOutGrabberBefore before(own, rig.display());
                    outcome[0] = recordUnderOurWindow(before, own, pill.id(), rig.xServerProcessId(), path, seconds);
                } else {
                    XcbScreenGrabber after(own, rig.display());
                    outcome[1] = recordUnderOurWindow(after, own, pill.id(), rig.xServerProcessId(), path, seconds);
                }
                QFile::remove(path);
            }
            for (int i = 0; i < 2; ++i) totals[i].push_back(outcome[i].ownMsPerFrame + outcome[i].serverMsPerFrame);
            ownRatios.push_back(outcome[0].ownMsPerFrame > 0 ? outcome[1].ownMsPerFrame / outcome[0].ownMsPerFrame : 0);
            serverRatios.push_back(outcome[0].serverMsPerFrame > 0 ? outcome[1].serverMsPerFrame / outcome[0].serverMsPerFrame
                                                                   : 0);
            std::printf("  round %d: before %.2f ms + X server %.2f ms a frame, %d frames; after %.2f ms + X server "
                        "%.2f ms a frame, %d frames; load %s\n",
                        round + 1, outcome[0].ownMsPerFrame, outcome[0].serverMsPerFrame, outcome[0].frames,
                        outcome[1].ownMsPerFrame, outcome[1].serverMsPerFrame, outcome[1].frames,
                        bench::loadAverage().constData());
        }
        std::printf("  median a frame, ours + X server: before %.2f ms, after %.2f ms; median ratio after / before: "
                    "ours %.2f, X server %.2f; load %s\n\n",
                    median(totals[0]), median(totals[1]), median(ownRatios), median(serverRatios),
                    bench::loadAverage().constData());
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    // Each round's line as it ends, also into a file: a run takes a quarter of an hour.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (argc > 1 && std::strcmp(argv[1], "under-our-windows") == 0) {
        const double seconds = argc > 2 ? std::max(1.0, std::atof(argv[2])) : 6.0;
        const int rounds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 5;
        DesktopRig rig(DesktopRig::Options{.sound = false});
        measureUnderOurWindows(rig, seconds, rounds);
        return 0;
    }
    const double seconds = argc > 1 ? std::max(1.0, std::atof(argv[1])) : 10.0;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10;
    const int busy = argc > 3 ? std::max(0, std::atoi(argv[3])) : 8;
    DesktopRig rig(DesktopRig::Options{.sound = false});
    const bench::MovingPicture picture(rig.display());
    measure(rig.display(), seconds, rounds, 0);
    if (busy > 0) {
        const bench::BusyLoad load(busy);
        measure(rig.display(), seconds, rounds, load.count());
    }
    return 0;
}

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

#include "bench/support/BusyLoad.h"
#include "bench/support/ScreenTake.h"
#include "Render/media/MediaWriter.h"
#include "tests/support/DesktopRig.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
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

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    // Each round's line as it ends, also into a file: a run takes a quarter of an hour.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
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

// CPU cost of reading a Wayland desktop's screen stream, and the frames kept: a 1920 × 1080
// PipeWire source (the rig's stand-in for the portal's stream, in shared memory) at 30 and at 60
// frames a second, read for about 10 s each by our grab (PipeWireStream under PortalGrabStream,
// no encoding), then by `gst-launch-1.0 pipewiresrc target-object=<node> ! fakesink` on the same
// source in the same run. The source runs in this process: our CPU is this process's user +
// system time with the grab, less the same time with the source alone; GStreamer's is its own
// process's, over the same window. Both are fractions of one core. Frames kept are counted
// against the frames the source sent in that window. Rounds alternate ours and GStreamer's, on the
// idle machine and beside `busy` spinning processes; the median of each is printed with the load.
//
// pipewiresrc is linked by `target-object`, the node's name (or serial); its older, deprecated
// `path` property, given the node's id, is tried once first and its frames printed, since a run
// with it linked nothing before.
//
//     build/bench/bench_portal_grab [seconds] [rounds] [busy]

#include "Vistrel/platform/linux/portal/PortalGrabStream.h"
#include "Vistrel/platform/linux/portal/StreamPointer.h"

#include "bench/support/BusyLoad.h"
#include "tests/support/PipeWireFrameSource.h"
#include "tests/support/WaylandRig.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

using namespace vistrel;
using namespace std::chrono;

namespace {

constexpr int kFrameRates[] = {30, 60};
const QSize kSize(1920, 1080);

double processCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// User + system seconds of another process so far; 0 when it is gone.
double childCpuSeconds(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return 0;
    const QByteArray text = stat.readAll();
    // Fields after the command's closing parenthesis; utime and stime are the 12th and 13th.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13) return 0;
    return (fields[11].toDouble() + fields[12].toDouble()) / double(sysconf(_SC_CLK_TCK));
}

struct Outcome {
    double cpu = 0; // fraction of one core
    int received = 0;
    int sent = 0;
};

// This process's CPU over `seconds` with only the source running.
double baseline(double seconds) {
    const double cpu0 = processCpuSeconds();
    const auto t0 = steady_clock::now();
    std::this_thread::sleep_for(duration<double>(seconds));
    return (processCpuSeconds() - cpu0) / duration<double>(steady_clock::now() - t0).count();
}

Outcome readWithOurs(PipeWireFrameSource& source, double seconds, int frameRate, double sourceCpu) {
    ScreenGrabber::Request request;
    request.rect = QRect(QPoint(0, 0), kSize);
    request.outputSize = kSize;
    request.frameRate = frameRate;
    StreamPointer pointer;
    PortalGrabStream stream(request, request.rect, -1, source.nodeID(), pointer);
    std::atomic<int> frames = 0;
    ScreenGrabStream::Callbacks callbacks;
    callbacks.video = [&](const QImage&, SampleTime) { ++frames; };
    callbacks.failed = [](const QString& why) { std::fprintf(stderr, "our grab failed: %s\n", qPrintable(why)); };
    if (!stream.start(callbacks)) return {};
    // Linked and flowing before the window opens.
    std::this_thread::sleep_for(1s);
    const int frames0 = frames, sent0 = source.framesSent();
    const double cpu0 = processCpuSeconds();
    const auto t0 = steady_clock::now();
    std::this_thread::sleep_for(duration<double>(seconds));
    const double wall = duration<double>(steady_clock::now() - t0).count();
    Outcome outcome{(processCpuSeconds() - cpu0) / wall - sourceCpu, frames - frames0, source.framesSent() - sent0};
    stream.stop();
    return outcome;
}

// The buffers fakesink reported so far: one "chain" line each.
int chainLines(QProcess& gst, QByteArray& seen) {
    seen += gst.readAllStandardOutput();
    return int(seen.count("chain"));
}

Outcome readWithGStreamer(PipeWireFrameSource& source, const QString& target, double seconds) {
    QProcess gst;
    gst.start(QStringLiteral("gst-launch-1.0"),
              {QStringLiteral("-v"), QStringLiteral("pipewiresrc"), target, QStringLiteral("!"),
               QStringLiteral("fakesink"), QStringLiteral("silent=false"), QStringLiteral("sync=false")});
    if (!gst.waitForStarted(5000)) return {};
    QByteArray seen;
    // Linked and flowing before the window opens (or not at all).
    const auto linkDeadline = steady_clock::now() + 3s;
    while (chainLines(gst, seen) == 0 && steady_clock::now() < linkDeadline) gst.waitForReadyRead(100);
    const int frames0 = chainLines(gst, seen), sent0 = source.framesSent();
    const double cpu0 = childCpuSeconds(gst.processId());
    const auto t0 = steady_clock::now();
    while (steady_clock::now() - t0 < duration<double>(seconds)) gst.waitForReadyRead(100);
    const double wall = duration<double>(steady_clock::now() - t0).count();
    const Outcome outcome{(childCpuSeconds(gst.processId()) - cpu0) / wall, chainLines(gst, seen) - frames0,
                          source.framesSent() - sent0};
    gst.terminate();
    if (!gst.waitForFinished(5000)) gst.kill();
    gst.waitForFinished(5000);
    return outcome;
}

QByteArray loadAverage() {
    QFile loadFile(QStringLiteral("/proc/loadavg"));
    return loadFile.open(QIODevice::ReadOnly) ? loadFile.readAll().trimmed() : QByteArray("?");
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

void measure(double seconds, int rounds, int busy) {
    for (const int frameRate : kFrameRates) {
        PipeWireFrameSource source(kSize, frameRate);
        source.show(pattern());
        const QString target = QStringLiteral("target-object=rig-screen");
        std::printf("1920x1080 @%d fps, read without encoding, %.0f s, %d rounds beside %d busy processes; load %s\n",
                    frameRate, seconds, rounds, busy, loadAverage().constData());
        const double sourceCpu = baseline(std::min(seconds, 3.0));
        std::printf("  the source alone: %.1f%% of a core (taken off ours)\n", sourceCpu * 100);
        std::vector<double> ours, theirs;
        for (int round = 0; round < rounds; ++round) {
            const Outcome a = readWithOurs(source, seconds, frameRate, sourceCpu);
            const Outcome b = readWithGStreamer(source, target, seconds);
            std::printf("  round %d: ours %.1f%% of a core, %d of %d frames (%d dropped); "
                        "pipewiresrc %.1f%%, %d of %d (%d dropped)\n",
                        round + 1, a.cpu * 100, a.received, a.sent, std::max(0, a.sent - a.received), b.cpu * 100,
                        b.received, b.sent, std::max(0, b.sent - b.received));
            ours.push_back(a.cpu);
            theirs.push_back(b.cpu);
        }
        std::printf("  median: ours %.1f%%, pipewiresrc %.1f%% of a core; load %s\n\n", median(ours) * 100,
                    median(theirs) * 100, loadAverage().constData());
    }
}

// The older property, shown once so the reason it never linked stays on record.
void showPathProperty() {
    PipeWireFrameSource source(kSize, 30);
    const Outcome byPath =
        readWithGStreamer(source, QStringLiteral("path=%1").arg(source.nodeID()), 2);
    std::printf("pipewiresrc path=%u (the node's id): %d frames in 2 s%s\n\n", source.nodeID(), byPath.received,
                byPath.received == 0 ? " - never linked" : "");
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const double seconds = argc > 1 ? std::max(1.0, std::atof(argv[1])) : 10.0;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    const int busy = argc > 3 ? std::max(0, std::atoi(argv[3])) : 8;
    WaylandRig rig;
    showPathProperty();
    measure(seconds, rounds, 0);
    if (busy > 0) {
        const bench::BusyLoad load(busy);
        measure(seconds, rounds, load.count());
    }
    return 0;
}

// What a take's input log costs the disk while it records: the bytes the process hands to the
// kernel per recorded minute for takes of 1, 10 and 30 minutes, flushed every 5 s as a take is,
// and written whole once at its end. Two ways, one after the other at each length: rewriting the
// whole log at every flush (how takes kept it before the journal) and appending to the journal.
// The first grows with the take's length, the second stays about the size of the log.
//
// The input is made up, without waiting for real time: a pointer that never rests (120 samples a
// second, none dropped as a resting one would be), a click every 1.2 s, a key every 0.6 s and a
// scroll step every 3 s. The package lives in /dev/shm where there is one, so the rewriting's
// gigabytes wear no disk; the figures count bytes, not time.
//
//   bench_recording_input_journal [minutes...]   (default 1 10 30)

#include "Vistrel/capture/InputMonitor.h"
#include "Vistrel/platform/testing/FakeInputEventSource.h"
#include "VistrelCore/inputs/InputLogJournalWriter.h"
#include "VistrelCore/project/ProjectPackage.h"
#include "VistrelCore/project/ProjectStore.h"

#include "support/RoundFigures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace vistrel;

namespace {

constexpr double kFlushSeconds = 5;
constexpr int kSamplesPerSecond = 120;

// Bytes this process has handed to write() and its kin ("wchar" of /proc/self/io).
qint64 bytesHandedToTheKernel() {
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith("wchar:")) return line.mid(6).trimmed().toLongLong();
    return -1;
}

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

// The made-up input from `from` to `to` seconds of host time.
void feed(InputMonitor& monitor, double from, double to) {
    for (auto k = std::int64_t(std::ceil(from * kSamplesPerSecond)); double(k) / kSamplesPerSecond < to; ++k) {
        const double t = double(k) / kSamplesPerSecond;
        monitor.sampleCursor(t, QPointF(960 + 700 * std::sin(t * 0.7), 540 + 400 * std::cos(t * 0.3)));
    }
    for (double t = std::ceil((from - 0.3) / 1.2) * 1.2 + 0.3; t < to; t += 1.2)
        monitor.recordClick({t, QPointF(960 + 500 * std::sin(t), 540), MouseButton::left, 1});
    for (double t = std::ceil((from - 0.1) / 0.6) * 0.6 + 0.1; t < to; t += 0.6)
        monitor.recordKey({t, 'a', {}});
    for (double t = std::ceil(from / 3) * 3; t < to; t += 3) monitor.recordScroll({t, QPointF(960, 540), 0, 1});
}

struct Take {
    qint64 bytes = 0;
    qint64 logBytes = 0;
    double flushCpuSeconds = 0;
};

enum class Flush { rewriteWhole, appendJournal };

Take record(double minutes, Flush flush, const QString& scratch) {
    QTemporaryDir folder(QDir(scratch).filePath(QStringLiteral("input-journal-XXXXXX")));
    const ProjectPackage package(ProjectStore::createPackage(QStringLiteral("Take"), folder.path()));
    Project project(QStringLiteral("Take"));
    package.save(project);
    FakeInputEventSource source;
    InputMonitor monitor(package.url, source, nullptr);
    monitor.start();
    RecordingClock clock;
    clock.startIfNeeded(0);
    const CaptureAreas areas(QRectF(0, 0, 1920, 1080));
    InputLogJournalWriter journal(package.inputLogJournalFile(project));

    Take take;
    const qint64 bytesBefore = bytesHandedToTheKernel();
    const double seconds = minutes * 60;
    for (double t = 0; t < seconds; t += kFlushSeconds) {
        feed(monitor, t, std::min(seconds, t + kFlushSeconds));
        const double cpuBefore = cpuSeconds();
        if (flush == Flush::rewriteWhole) package.saveInputLog(monitor.snapshot(clock, areas), project);
        else journal.append(monitor.journalEntries(clock, areas));
        take.flushCpuSeconds += cpuSeconds() - cpuBefore;
    }
    monitor.stop();
    // The finished take's log, written whole once either way.
    package.saveInputLog(monitor.snapshot(clock, areas), project);
    take.bytes = bytesHandedToTheKernel() - bytesBefore;
    take.logBytes = QFileInfo(package.fileURL(project.media.inputLog)).size();
    return take;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::vector<double> lengths;
    for (int i = 1; i < argc; ++i) lengths.push_back(std::max(0.1, std::atof(argv[i])));
    if (lengths.empty()) lengths = {1, 10, 30};
    const QString scratch = QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    std::printf("input log bytes written while recording (a flush every %.0f s, the log written whole at the end), "
                "in %s\n",
                kFlushSeconds, qPrintable(scratch));
    for (const double minutes : lengths) {
        const double loadBefore = bench::loadAverage();
        const Take rewritten = record(minutes, Flush::rewriteWhole, scratch);
        const Take journaled = record(minutes, Flush::appendJournal, scratch);
        const auto megabytes = [](qint64 bytes) { return double(bytes) / 1e6; };
        std::printf("%5.1f min take: log %.2f MB | rewritten whole %.1f MB (%.1f MB per recorded minute, %.1f× the "
                    "log, flushes %.2f CPU s) | journal %.1f MB (%.2f MB per recorded minute, %.2f× the log, flushes "
                    "%.2f CPU s) | %.1f× fewer bytes | load %.1f–%.1f\n",
                    minutes, megabytes(journaled.logBytes), megabytes(rewritten.bytes),
                    megabytes(rewritten.bytes) / minutes, double(rewritten.bytes) / double(rewritten.logBytes),
                    rewritten.flushCpuSeconds, megabytes(journaled.bytes), megabytes(journaled.bytes) / minutes,
                    double(journaled.bytes) / double(journaled.logBytes), journaled.flushCpuSeconds,
                    double(rewritten.bytes) / double(journaled.bytes), loadBefore, bench::loadAverage());
    }
    return 0;
}

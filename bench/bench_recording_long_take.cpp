// What a long take costs, for takes of 1, 10 and 30 minutes made up without waiting for real
// time: a synthetic screen (1080p, 60 frames a second unless told, a window of text that moves),
// system sound and input go through the recorder's own writer and journal as a take does, and
// the take is stopped as a take is.
//
// - Bytes the process hands to the kernel per recorded minute: the whole take (media, the input
//   journal every 5 s, the log written whole at its end), and the input log alone two ways:
//   rewriting the whole log at every flush (how takes kept it before the journal) and appending
//   to the journal. The rewriting grows with the take's length, the journal stays about the size
//   of the log. The input-only takes live in /dev/shm where there is one, so the rewriting's
//   gigabytes wear no disk.
// - Stop: the writer's finish, the project's finalizing as Stop makes it (the picture not yet
//   read), then the first frame from the decoder the Studio reads recordings with (a new decoder
//   on the finished file, as the Studio opens it; the file is in the page cache, as it is right
//   after a take): Stop → the first frame, less the input log's writing and the Studio's own
//   start. Beside it the stop as it was, when the finish also copied the whole file to put its
//   index in front, and the take's scan once its Studio shows (what the picture showed of the
//   clicks and typing and where it moved by itself, the zooms and the rest planned again).
//   This is the file's part of the wait, in this process: not the Studio's picture. What the
//   user waits for, Stop → the take's first picture on the Studio's stage read from the screen,
//   is bench_takes_memory's (the application on the test rig, its takes of any length in real
//   time: bench_takes_memory 1 300 for a 5-minute one). These takes are made faster than real
//   time outside the application, so a Studio opened on one would skip the work after Stop that
//   the stage's first picture has to yield to, and time a wait no user has.
// - This process's resident memory after the take over the one before it (the writer, its
//   encoder and the decoder gone).
//
// The input: a pointer that never rests (120 samples a second, none dropped as a resting one
// would be), a click every 1.2 s, a key every 0.6 s and a scroll step every 3 s.
//
// The finalizing reads the picture around every left click and every key typed without a known
// text focus. The take's desktop answers where typing goes, as one with its accessibility on
// does; --no-accessibility takes that away, so every key is read as well (the most the
// finalizing does). --no-finalize leaves the finalizing out (its column then reads 0).
//
//   bench_recording_long_take [minutes...] [--rate N] [--rounds N] [--no-finalize] [--no-accessibility]
//   (default 1 10 30, 60 frames a second, one round)

#include "Render/media/FastStartRewrite.h"
#include "Render/media/VideoDecoder.h"
#include "Render/recording/RecordingFinalization.h"
#include "Render/recording/TakePictureChanges.h"
#include "Vistrel/capture/InputMonitor.h"
#include "Vistrel/capture/RecordingWriter.h"
#include "Vistrel/platform/ElementLocator.h"
#include "Vistrel/platform/testing/FakeInputEventSource.h"
#include "VistrelCore/inputs/InputLogJournalWriter.h"
#include "VistrelCore/project/ProjectPackage.h"
#include "VistrelCore/project/ProjectStore.h"
#include "VistrelCore/recording/RecordingFinalizer.h"

#include "support/ProcessFigures.h"
#include "support/RoundFigures.h"
#include "support/SyntheticScreen.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QThread>

#include <sys/resource.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <vector>

using namespace vistrel;

using vistrel::bench::bytesHandedToTheKernel;
using vistrel::bench::cpuSeconds;

namespace {

constexpr double kFlushSeconds = 5;
constexpr int kSamplesPerSecond = 120;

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

// A desktop whose accessibility answers at once: a button under every press, and typing going
// into one text field.
class ReadyDesktop final : public ElementLocator {
public:
    bool isAvailable() override { return true; }
    std::optional<Element> elementAt(QPointF point) override {
        return Element{QStringLiteral("AXButton"), std::nullopt, QStringLiteral("Save"), QStringLiteral("Editor"),
                       QRectF(point - QPointF(40, 12), QSizeF(80, 24))};
    }
    std::optional<QRectF> typingSpot() override { return QRectF(400, 300, 2, 18); }
};

// A take with its screen: frames, system sound and input fed as fast as the writer takes them.
struct ScreenTake {
    qint64 bytes = 0;          // handed to the kernel from the first frame to the finished file
    qint64 fileBytes = 0;      // screen.mov
    double finishSeconds = 0;  // the writer's finish
    double finalizeSeconds = 0; // the project's finalizing
    double firstFrameSeconds = 0; // from the finish's start to the decoder's first frame
    double formerFirstFrameSeconds = 0; // the same with the whole-file copy the finish used to make
    double scanSeconds = 0;    // the take's scan once its Studio shows
    qint64 rewriteBytes = 0;
    double residentMiB = 0;    // this process's growth over the take, once it is done
};

// This process's resident memory in MiB, as /proc/self/status tells it.
double residentMiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.simplified().split(' ').value(1).toDouble() / 1024;
    return 0;
}

double secondsSince(const QElapsedTimer& timer) { return double(timer.nsecsElapsed()) / 1e9; }

double firstFrameSeconds(const QString& path, const QElapsedTimer& since) {
    VideoDecoder decoder(path);
    if (!decoder.frameAt(MediaTime())) std::fprintf(stderr, "no first frame in %s\n", qPrintable(path));
    return secondsSince(since);
}

AudioSample systemSound(std::int64_t firstFrame, int frames) {
    AudioSample sample;
    sample.time = *SampleTime::fromSeconds(double(firstFrame) / 48000, 48000);
    sample.channels = 2;
    sample.samples.resize(std::size_t(frames) * 2);
    for (int i = 0; i < frames; ++i)
        sample.samples[std::size_t(i) * 2] = sample.samples[std::size_t(i) * 2 + 1] =
            0.3f * float(std::sin(2 * std::numbers::pi * 440 * double(firstFrame + i) / 48000));
    return sample;
}

ScreenTake recordScreen(double minutes, int frameRate, bool finalizing, bool accessible,
                        const std::vector<QImage>& pictures, const QString& scratch) {
    QTemporaryDir folder(QDir(scratch).filePath(QStringLiteral("long-take-XXXXXX")));
    const ProjectPackage package(ProjectStore::createPackage(QStringLiteral("Take"), folder.path()));
    Project project(QStringLiteral("Take"));
    package.save(project);
    FakeInputEventSource source;
    ReadyDesktop desktop;
    InputMonitor monitor(package.url, source, accessible ? &desktop : nullptr);
    monitor.start();
    RecordingClock clock;
    clock.startIfNeeded(0);
    const CaptureAreas areas(QRectF(0, 0, 1920, 1080));
    InputLogJournalWriter journal(package.inputLogJournalFile(project));
    const QString path = package.fileURL(QStringLiteral("screen.mov"));

    ScreenTake take;
    const double residentBefore = residentMiB();
    const qint64 bytesBefore = bytesHandedToTheKernel();
    {
        RecordingWriter::Options options;
        options.videoQueueCapacity = 64;
        RecordingWriter writer(path, options);
        writer.configureVideo(1920, 1080, RecordingWriter::VideoCodec::h264, frameRate);
        writer.configureAudio(2, 48000);
        writer.open();
        writer.awaitOpened(60);
        const auto frames = std::int64_t(std::llround(minutes * 60 * frameRate));
        constexpr int kSoundBuffer = 960; // 20 ms
        std::int64_t soundFrames = 0;
        double flushedTo = 0;
        for (std::int64_t i = 0; i < frames; ++i) {
            const double t = double(i) / frameRate;
            // Never more than a few frames ahead of the encoder, so none is dropped.
            for (;;) {
                const RecordingWriter::Counts counts = writer.counts();
                if (i - counts.videoAppended - counts.videoDropped < options.videoQueueCapacity / 2) break;
                QThread::usleep(500);
            }
            writer.appendVideo(pictures[std::size_t(i) % pictures.size()], *SampleTime::fromSeconds(t, 6000));
            for (; double(soundFrames) / 48000 < t; soundFrames += kSoundBuffer)
                writer.appendAudio(systemSound(soundFrames, kSoundBuffer));
            if (t >= flushedTo + kFlushSeconds || i + 1 == frames) {
                feed(monitor, flushedTo, t);
                journal.append(monitor.journalEntries(clock, areas));
                flushedTo = t;
            }
        }
        const double end = double(frames) / frameRate;
        // Stop as the recorder stops: the writer finishes, the input log is written whole.
        QElapsedTimer stop;
        stop.start();
        writer.finish(SampleTime::fromSeconds(end, 600));
        take.finishSeconds = secondsSince(stop);
        if (!writer.isHealthy()) std::fprintf(stderr, "%s\n", qPrintable(writer.statusLine()));
        monitor.stop();
        const InputLog log = monitor.snapshot(clock, areas);
        package.saveInputLog(log, project);
        take.bytes = bytesHandedToTheKernel() - bytesBefore;
        // Then the take is finalized as the recorder does before its Studio opens (what the
        // picture shows of the clicks and typing, the zooms planned from them).
        if (finalizing) {
            QElapsedTimer timer;
            timer.start();
            finalizeRecording(package, project, log, StopMethod::remote, ScreenReading::later);
            take.finalizeSeconds = secondsSince(timer);
        }
    }
    // Once the Studio shows, the take's scan on a worker (measured before the Studio's decoder
    // below, so the file is as warm for it as it is after a take).
    if (finalizing) {
        QElapsedTimer timer;
        timer.start();
        const InputLog log = package.readInputLog(project);
        if (const std::optional<InputLog> read = TakePictureChanges::read(package, project, log)) {
            Project planned = project;
            RecordingFinalizer::planZoomsAgain(planned, log, *read);
        } else {
            std::fprintf(stderr, "the take's scan read nothing\n");
        }
        take.scanSeconds = secondsSince(timer);
    }
    // The Studio's decoder on the finished file (the input log's writing left out of both stops).
    QElapsedTimer open;
    open.start();
    take.firstFrameSeconds = take.finishSeconds + take.finalizeSeconds + firstFrameSeconds(path, open);
    take.fileBytes = QFileInfo(path).size();
    take.residentMiB = residentMiB() - residentBefore;

    // The same file through the finish as it was: the whole-file copy, then the first frame.
    QElapsedTimer former;
    former.start();
    const qint64 beforeRewrite = bytesHandedToTheKernel();
    if (!rewriteAsFastStart(path)) std::fprintf(stderr, "the former rewrite failed\n");
    take.rewriteBytes = bytesHandedToTheKernel() - beforeRewrite;
    take.formerFirstFrameSeconds = take.finishSeconds + take.finalizeSeconds + firstFrameSeconds(path, former);
    return take;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::vector<double> lengths;
    int frameRate = 60;
    int rounds = 1;
    bool finalizing = true;
    bool accessible = true;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "--rate" && i + 1 < argc) frameRate = std::max(1, std::atoi(argv[++i]));
        else if (argument == "--rounds" && i + 1 < argc) rounds = std::max(1, std::atoi(argv[++i]));
        else if (argument == "--no-finalize") finalizing = false;
        else if (argument == "--no-accessibility") accessible = false;
        else lengths.push_back(std::max(0.1, std::atof(argv[i])));
    }
    if (lengths.empty()) lengths = {1, 10, 30};
    const QString shm = QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    const QString disk = QDir::tempPath();
    const std::vector<QImage> pictures = bench::syntheticScreen(60);
    std::printf("long takes: a synthetic 1920×1080 screen at %d frames a second, stereo system sound and input, the "
                "take's package in %s; the input-only takes in %s; %d round(s) a length, times are medians\n",
                frameRate, qPrintable(disk), qPrintable(shm), rounds);
    std::printf("%5s | %9s %10s | %11s %9s | %8s %8s %10s | %11s %9s | %9s | %8s | %s\n", "min", "media",
                "whole take", "log rewrite", "journal", "finish", "finalize", "stop→frame", "former stop", "former",
                "then scan", "resident", "load");
    std::printf("%5s | %9s %10s | %11s %9s | %8s %8s %10s | %11s %9s | %9s | %8s |\n", "", "MB/min", "MB/min",
                "MB/min", "MB/min", "s", "s", "s", "→frame s", "MB/min", "s", "+MiB");
    const auto perMinute = [](qint64 bytes, double minutes) { return double(bytes) / 1e6 / minutes; };
    for (const double minutes : lengths) {
        const double loadBefore = bench::loadAverage();
        const Take rewritten = record(minutes, Flush::rewriteWhole, shm);
        const Take journaled = record(minutes, Flush::appendJournal, shm);
        std::vector<ScreenTake> takes;
        std::vector<double> finish, finalize, first, former, scan;
        for (int round = 0; round < rounds; ++round) {
            takes.push_back(recordScreen(minutes, frameRate, finalizing, accessible, pictures, disk));
            finish.push_back(takes.back().finishSeconds);
            finalize.push_back(takes.back().finalizeSeconds);
            first.push_back(takes.back().firstFrameSeconds);
            former.push_back(takes.back().formerFirstFrameSeconds);
            scan.push_back(takes.back().scanSeconds);
        }
        const ScreenTake& take = takes.back();
        if (!finalizing) std::printf("(not finalized)\n");
        if (!accessible) std::printf("(no text focus known: every key read)\n");
        std::printf("%5.1f | %9.1f %10.1f | %11.2f %9.3f | %8.3f %8.3f %10.3f | %11.3f %9.1f | %9.2f | %8.0f | %.1f–%.1f\n",
                    minutes,
                    perMinute(take.fileBytes, minutes), perMinute(take.bytes, minutes), perMinute(rewritten.bytes, minutes),
                    perMinute(journaled.bytes, minutes), bench::median(finish), bench::median(finalize), bench::median(first),
                    bench::median(former), perMinute(take.bytes + take.rewriteBytes, minutes), bench::median(scan),
                    take.residentMiB, loadBefore,
                    bench::loadAverage());
    }
    std::printf("media: screen.mov's size; whole take: every byte the take wrote (media, journal, final log); stop→frame: "
                "the finish's start to the first frame of a decoder as the Studio's, in this process (the Studio's "
                "picture after Stop: bench_takes_memory); former: the same take with the finish's "
                "whole-file copy (its stop→frame and its bytes); then scan: the take's "
                "scan once its Studio shows, off the way from Stop to the first frame\n");
    return 0;
}

// What the application holds as a user records take after take: its resident and anonymous
// memory once the Hub has settled after launch, once each take's Studio shows and has settled,
// and once that Studio is closed, on the test rig's private desktop (1920 × 1080, with sound).
// A closed Studio and a finished take should give their memory back: the figure after the last
// close (read once the process has stopped giving memory back) stays near the one after the
// first. Each take also says how long its Stop took to show its Studio, and to show the take's
// first picture on its stage, read from the screen (what the user waits for;
// VISTREL_BENCH_PICTURES names a folder that gets each such grab, and one of the Hub after each
// close, to look at), and what the application wrote to files from the take's start until the
// work after it has ended (its voice levelled, its picture read), against what the take's package
// keeps. Last, the sample project's Studio (its 12 s recording with the sample's zooms, captions
// and look) opened and closed the same way (first, with VISTREL_BENCH_SAMPLE_FIRST set).
//
//     build/bench/bench_takes_memory [takes] [seconds per take]
//
// VISTREL_BENCH_APP names another build of the application to run, to set two side by side.
// VISTREL_BENCH_SMAPS names a folder that gets the process's /proc/<pid>/smaps at every row, to
// see which mappings grew between two of them. VISTREL_BENCH_ATTACH waits after the launch until
// the file it names exists, so that a profiler can attach to the app first (heaptrack -p <pid>).

#include "bench/support/RigApp.h"
#include "bench/support/RoundFigures.h"
#include "Render/sample/SampleVideo.h"
#include "VistrelCore/recording/SampleProject.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace vistrel;

namespace {

// Long enough for the Studio's first frame, its filmstrip and waveform, and the work after a take;
// VISTREL_BENCH_SETTLE_MS waits longer (past 30 s the idle pool threads have ended, and with them
// what each thread keeps for itself, its font caches above all).
const int kSettleMs = std::max(8000, qEnvironmentVariableIntValue("VISTREL_BENCH_SETTLE_MS"));

// The process's memory once it has given back what it will: read every second until its
// anonymous memory has not fallen by a MiB for five seconds (at most a minute), so the figure
// after a close is not read before the give-back.
bench::ProcessMemory settledMemory(qint64 pid) {
    QElapsedTimer waited;
    waited.start();
    bench::ProcessMemory lowest = bench::processMemory(pid);
    qint64 lastDrop = 0;
    while (waited.elapsed() - lastDrop < 5000 && waited.elapsed() < 60000) {
        QThread::msleep(1000);
        const bench::ProcessMemory now = bench::processMemory(pid);
        if (now.anonymous < lowest.anonymous - 1) lastDrop = waited.elapsed();
        if (now.anonymous < lowest.anonymous) lowest = now;
    }
    return bench::processMemory(pid);
}

void print(const char* when, int take, const bench::ProcessMemory& memory, qint64 pid) {
    std::printf("  %-26s %3d   %8.1f MiB   %8.1f MiB   %7d\n", when, take, memory.rss, memory.anonymous,
                memory.threads);
    static int row = 0;
    const QString folder = qEnvironmentVariable("VISTREL_BENCH_SMAPS");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    QFile smaps(QStringLiteral("/proc/%1/smaps").arg(pid));
    QString name = QString::fromUtf8(when).toLower();
    name.replace(QRegularExpression(QStringLiteral("[^a-z0-9]+")), QStringLiteral("-"));
    QFile copy(QStringLiteral("%1/%2-%3-%4.smaps").arg(folder).arg(++row, 2, 10, QLatin1Char('0')).arg(name).arg(take));
    if (smaps.open(QIODevice::ReadOnly) && copy.open(QIODevice::WriteOnly)) copy.write(smaps.readAll());
    // And the names of its threads, one a line.
    QFile threads(copy.fileName().replace(QStringLiteral(".smaps"), QStringLiteral(".threads")));
    if (!threads.open(QIODevice::WriteOnly)) return;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly)) threads.write(comm.readAll());
    }
}

} // namespace

int main(int argc, char** argv) {
    // The sample's video is drawn here, with fonts: a GUI application, on no screen of its own.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    // Each row as it is measured, also when a later step fails.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const int takes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const int seconds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10;
    const QByteArray executable = qEnvironmentVariableIsEmpty("VISTREL_BENCH_APP")
                                      ? QByteArray(VISTREL_APP_EXECUTABLE)
                                      : qgetenv("VISTREL_BENCH_APP");
    std::printf("application: %s\n", executable.constData());
    bench::RigApp app(executable.constData());
    if (!app.waitForHub()) return 1;
    if (const QString attached = qEnvironmentVariable("VISTREL_BENCH_ATTACH"); !attached.isEmpty()) {
        std::printf("application's process %lld: waiting for %s\n", app.pid(), qPrintable(attached));
        while (!QFile::exists(attached)) QThread::msleep(200);
    }
    QThread::msleep(kSettleMs);

    std::printf("memory over %d takes of %d s (load %.1f)\n", takes, seconds, bench::loadAverage());
    if (bench::ext4KeepsAJournal(app.projects()) == false)
        std::printf("  (the takes' disk is an ext4 without a journal: its own blocks count as the app's writes)\n");
    std::printf("  %-26s %3s   %12s   %12s   %7s\n", "", "take", "resident", "anonymous", "threads");
    const bench::ProcessMemory launched = bench::processMemory(app.pid());
    print("after launch (Hub)", 0, launched, app.pid());
    // The sample project's Studio opened and closed: last, or with VISTREL_BENCH_SAMPLE_FIRST
    // before the first take, to tell what any first Studio costs from what a take keeps.
    const auto sampleStudio = [&app] {
        const ProjectPackage sample = createSampleProject(app.projects(), RecordingPreset());
        // Its Studio is titled with the sample video's name.
        if (!app.openStudio(sample, SampleProject::videoTitle)) return false;
        QThread::msleep(kSettleMs);
        print("sample project's Studio", 0, bench::processMemory(app.pid()), app.pid());
        if (!app.closeWindow(SampleProject::videoTitle)) return false;
        QThread::msleep(kSettleMs);
        print("sample's Studio closed", 0, settledMemory(app.pid()), app.pid());
        return true;
    };
    const bool sampleFirst = !qEnvironmentVariableIsEmpty("VISTREL_BENCH_SAMPLE_FIRST");
    if (sampleFirst && !sampleStudio()) return 1;
    std::vector<bench::ProcessMemory> closed;
    for (int take = 1; take <= takes; ++take) {
        const std::optional<ProjectPackage> package = app.take(seconds);
        if (!package) return 1;
        std::printf("  stop → its Studio shows    %3d   %8.2f s\n", take, app.lastStopSeconds());
        std::printf("  stop → its stage's picture %3d   %8.2f s (load %.1f)\n", take, app.lastPictureSeconds(),
                    bench::loadAverage());
        // What the take and the work after it (the voice levelled, the picture read) wrote
        // against what its package keeps, per recorded minute, read once that work has ended.
        QElapsedTimer sincePicture;
        sincePicture.start();
        if (!app.waitForAfterTakeWork(*package, 600000)) {
            std::fprintf(stderr, "the work after take %d never ended\n", take);
            return 1;
        }
        std::printf("  its after-take work ended  %3d   %8.2f s after its picture\n", take,
                    double(sincePicture.elapsed()) / 1000);
        const double kept = double(package->diskSize());
        const bench::BytesWritten written = app.writtenSinceTake();
        const double perMinute = 60.0 / seconds / 1e6;
        std::printf("  written / kept per minute  %3d   %8.1f MB / %.1f MB = %.3fx to files "
                    "(%.1f MB handed to write(), the display's socket too)\n",
                    take, double(written.stored) * perMinute, kept * perMinute,
                    kept > 0 ? double(written.stored) / kept : 0.0, double(written.handed) * perMinute);
        QThread::msleep(std::max<qint64>(0, kSettleMs - sincePicture.elapsed()));
        print("Studio open", take, bench::processMemory(app.pid()), app.pid());
        if (!app.closeStudio(*package)) return 1;
        QThread::msleep(kSettleMs);
        const bench::ProcessMemory after = settledMemory(app.pid());
        print("Studio closed", take, after, app.pid());
        // And the Hub the user is back on, with the take's card.
        if (const QString folder = qEnvironmentVariable("VISTREL_BENCH_PICTURES"); !folder.isEmpty())
            app.screen().grabScreen().save(QDir(folder).filePath(QStringLiteral("hub-after-take-%1.png").arg(take)));
        closed.push_back(after);
    }
    // The resident figure also counts the libraries' pages, which the kernel drops and reads again
    // as it likes: the anonymous one is what the app holds.
    std::printf("  after the last close: resident %+.1f MiB over launch, %+.1f MiB over the first close;"
                " anonymous %+.1f, %+.1f (load %.1f)\n",
                closed.back().rss - launched.rss, closed.back().rss - closed.front().rss,
                closed.back().anonymous - launched.anonymous, closed.back().anonymous - closed.front().anonymous,
                bench::loadAverage());

    if (!sampleFirst && !sampleStudio()) return 1;
    return 0;
}

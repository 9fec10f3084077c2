// Time to the first window: the application started with a fresh home folder until its first
// window is mapped on a private Xvfb, beside a bare Qt Widgets window started the same way, in
// alternating rounds (medians; the ratio is what counts on a shared machine). When the window
// shows, the child's mapped shared libraries are counted (what the dynamic loader had to load
// and relocate first), and among them Qt's image-format plug-ins and the web page engine's
// libraries, which the first window needs none of. Given another build of the application (the
// one before a change), it is timed in the same rounds, so both see the same machine. Both
// programs start the same way: the same environment (the rig's fonts, session bus and X server),
// a fresh home folder each, timed to the first map of their window. Beside the wall time each
// prints its CPU time until then (all its threads), which a loaded machine moves far less, and
// the dynamic relocations of the program and the libraries it had mapped.
//
//     build/bench/bench_startup [rounds] [earlier vistrel-app]

#include "bench/support/ElfRelocations.h"
#include "tests/support/DesktopRig.h"
#include "tests/support/X11Windows.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

using namespace vistrel;

namespace {

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

double loadAverage() {
    std::ifstream file("/proc/loadavg");
    double load = 0;
    file >> load;
    return load;
}

// The shared libraries a process has mapped, and how many of them are image-format plug-ins.
struct Loaded {
    std::size_t libraries = 0;
    std::size_t relocations = 0; // of the program and of every library mapped
    std::size_t imagePlugins = 0;
    std::size_t webEngine = 0; // the web page engine's own and Qt WebEngine's, opened on a web capture only
};

Loaded loadedBy(qint64 pid, const QString& program) {
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::set<std::string> files;
    for (std::string line; std::getline(maps, line);) {
        const std::size_t path = line.find('/');
        if (path != std::string::npos && line.find(".so", path) != std::string::npos) files.insert(line.substr(path));
    }
    Loaded loaded{.libraries = files.size(), .relocations = bench::dynamicRelocations(program.toStdString())};
    for (const std::string& file : files) loaded.relocations += bench::dynamicRelocations(file);
    for (const std::string& file : files)
        if (file.find("/imageformats/") != std::string::npos) ++loaded.imagePlugins;
        else if (file.find("WebEngine") != std::string::npos || file.find("vistrel_web") != std::string::npos)
            ++loaded.webEngine;
    return loaded;
}

// The CPU time of every thread of a process so far, in milliseconds (the scheduler's own
// nanosecond count, not the 10 ms ticks of /proc/<pid>/stat).
double cpuMs(qint64 pid) {
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    double ns = 0;
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        std::ifstream schedstat(tasks.filePath(task + QStringLiteral("/schedstat")).toStdString());
        double onCpu = 0;
        if (schedstat >> onCpu) ns += onCpu;
    }
    return ns / 1e6;
}

struct Start {
    double ms = 0;
    double cpuMs = 0;
    Loaded loaded;
};

// Milliseconds from the start of `program` until a named window is viewable on `screen`, with
// what it had loaded then; nothing when none shows within 30 s.
std::optional<Start> timeToWindow(const DesktopRig& rig, const X11Windows& screen, const QString& program,
                                  const QStringList& arguments) {
    QTemporaryDir home;
    QProcessEnvironment env = rig.environment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    child.start(program, arguments);
    std::optional<Start> shown;
    while (clock.elapsed() < 30000 && child.state() != QProcess::NotRunning) {
        const std::vector<X11Windows::Window> windows = screen.windows();
        if (std::any_of(windows.begin(), windows.end(), [](const X11Windows::Window& w) { return w.viewable; })) {
            const double ms = clock.nsecsElapsed() / 1e6;
            shown = Start{.ms = ms, .cpuMs = cpuMs(child.processId()), .loaded = loadedBy(child.processId(), program)};
            break;
        }
        QThread::usleep(500);
    }
    child.terminate();
    if (!child.waitForFinished(10000)) {
        child.kill();
        child.waitForFinished(5000);
    }
    return shown;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    DesktopRig rig(DesktopRig::Options{.sound = true});
    // Held open throughout: Xvfb resets itself when its last client goes, and refuses clients meanwhile.
    const X11Windows screen(rig.display());
    const QString bare = QStringLiteral(VISTREL_BARE_WINDOW_EXECUTABLE);
    const QString vistrel = QStringLiteral(VISTREL_APP_EXECUTABLE);
    const QString earlier = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    // One start of each first, so they all read their files from the page cache.
    timeToWindow(rig, screen, bare, {});
    timeToWindow(rig, screen, vistrel, {});
    if (!earlier.isEmpty()) timeToWindow(rig, screen, earlier, {});
    std::vector<double> ours, peer, before, oursCpu, peerCpu, beforeCpu;
    Loaded oursLoaded, peerLoaded, beforeLoaded;
    for (int round = 0; round < rounds; ++round) {
        if (!earlier.isEmpty())
            if (const auto start = timeToWindow(rig, screen, earlier, {})) {
                before.push_back(start->ms);
                beforeCpu.push_back(start->cpuMs);
                beforeLoaded = start->loaded;
            }
        if (const auto start = timeToWindow(rig, screen, bare, {})) {
            peer.push_back(start->ms);
            peerCpu.push_back(start->cpuMs);
            peerLoaded = start->loaded;
        }
        if (const auto start = timeToWindow(rig, screen, vistrel, {})) {
            ours.push_back(start->ms);
            oursCpu.push_back(start->cpuMs);
            oursLoaded = start->loaded;
        }
    }
    const double oursMs = median(ours), peerMs = median(peer);
    const double oursCpuMs = median(oursCpu), peerCpuMs = median(peerCpu);
    std::printf("time to the first window, median of %d rounds (load %.1f)\n", rounds, loadAverage());
    std::printf("  bare Qt window   %7.1f ms, CPU %6.1f ms  (%zu shown; %zu libraries, %zu relocations, %zu image plug-ins)\n",
                peerMs, peerCpuMs, peer.size(), peerLoaded.libraries, peerLoaded.relocations, peerLoaded.imagePlugins);
    std::printf("  vistrel-app      %7.1f ms, CPU %6.1f ms  (%zu shown; %zu libraries, %zu relocations, %zu image plug-ins, "
                "%zu of the web engine)\n",
                oursMs, oursCpuMs, ours.size(), oursLoaded.libraries, oursLoaded.relocations, oursLoaded.imagePlugins,
                oursLoaded.webEngine);
    std::printf("  ratio            %7.2f x wall, %.2f x CPU   (goal: at most 2)\n", peerMs > 0 ? oursMs / peerMs : 0.0,
                peerCpuMs > 0 ? oursCpuMs / peerCpuMs : 0.0);
    if (!earlier.isEmpty())
        std::printf("  earlier build    %7.1f ms, CPU %6.1f ms  (%zu shown; %zu libraries, %zu relocations; this build "
                    "is %.2f x of it wall, %.2f x CPU)\n",
                    median(before), median(beforeCpu), before.size(), beforeLoaded.libraries, beforeLoaded.relocations,
                    median(before) > 0 ? oursMs / median(before) : 0.0,
                    median(beforeCpu) > 0 ? oursCpuMs / median(beforeCpu) : 0.0);
    return ours.size() == std::size_t(rounds) && peer.size() == std::size_t(rounds) ? 0 : 1;
}

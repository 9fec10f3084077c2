// Time to the first window: the application started with a fresh home folder until its first
// window is mapped on a private Xvfb, beside a bare Qt Widgets window started the same way, in
// alternating rounds (medians; the ratio is what counts on a shared machine). Each child's CPU
// time is read when it is stopped, after its window showed.
//
//     build/bench/bench_startup [rounds]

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

// Milliseconds from the start of `program` until a named window is viewable on `screen`; nothing
// when none shows within 30 s.
std::optional<double> timeToWindow(const DesktopRig& rig, const X11Windows& screen, const QString& program,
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
    std::optional<double> shown;
    while (clock.elapsed() < 30000 && child.state() != QProcess::NotRunning) {
        const std::vector<X11Windows::Window> windows = screen.windows();
        if (std::any_of(windows.begin(), windows.end(), [](const X11Windows::Window& w) { return w.viewable; })) {
            shown = clock.nsecsElapsed() / 1e6;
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
    // One start of each first, so both read their files from the page cache.
    timeToWindow(rig, screen, bare, {});
    timeToWindow(rig, screen, vistrel, {});
    std::vector<double> ours, peer;
    for (int round = 0; round < rounds; ++round) {
        if (const auto ms = timeToWindow(rig, screen, bare, {})) peer.push_back(*ms);
        if (const auto ms = timeToWindow(rig, screen, vistrel, {})) ours.push_back(*ms);
    }
    const double oursMs = median(ours), peerMs = median(peer);
    std::printf("time to the first window, median of %d rounds (load %.1f)\n", rounds, loadAverage());
    std::printf("  bare Qt window   %7.1f ms  (%zu shown)\n", peerMs, peer.size());
    std::printf("  vistrel-app      %7.1f ms  (%zu shown)\n", oursMs, ours.size());
    std::printf("  ratio            %7.2f x   (goal: at most 2)\n", peerMs > 0 ? oursMs / peerMs : 0.0);
    return ours.size() == std::size_t(rounds) && peer.size() == std::size_t(rounds) ? 0 : 1;
}

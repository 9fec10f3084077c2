// A display shot as the user takes it: the display hot key (Ctrl+Alt+Super+3) pressed on a private
// 1920 × 1080 Xvfb under a window manager with the application running, until the shot's
// original.png is in the Shots folder and until the capsule is on screen; beside ImageMagick's
// `import -window root` and one frame of `ffmpeg -f x11grab` to a PNG, each writing the same screen
// to a file, in alternating rounds.
//
//     build/bench/bench_shot_hotkey [rounds]

#include "tests/support/DesktopRig.h"
#include "tests/support/SyntheticInput.h"
#include "tests/support/X11Windows.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <optional>
#include <vector>

using namespace vistrel;

namespace {

constexpr std::uint32_t kControl = 0xffe3, kAlt = 0xffe9, kSuper = 0xffeb, kThree = 0x33;

double percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(fraction * double(values.size() - 1) + 0.5))];
}

double loadAverage() {
    std::ifstream file("/proc/loadavg");
    double load = 0;
    file >> load;
    return load;
}

int packages(const QString& shots) {
    return int(QDir(shots).entryList({QStringLiteral("*.vistrelshot")}, QDir::Dirs).size());
}

bool newestHasOriginal(const QString& shots, int count) {
    const QStringList names = QDir(shots).entryList({QStringLiteral("*.vistrelshot")}, QDir::Dirs);
    if (int(names.size()) < count) return false;
    for (const QString& name : names)
        if (QFileInfo::exists(shots + u'/' + name + QStringLiteral("/original.png"))) --count;
    return count <= 0;
}

void report(const char* name, const std::vector<double>& values) {
    std::printf("  %-28s median %7.1f ms   p10 %7.1f   p90 %7.1f   max %7.1f   (%zu)\n", name, percentile(values, 0.5),
                percentile(values, 0.1), percentile(values, 0.9), percentile(values, 1.0), values.size());
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 8;
    DesktopRig rig(DesktopRig::Options{.sound = false, .windowManager = true});
    const X11Windows screen(rig.display());
    SyntheticInput input(rig.display());
    QTemporaryDir home;
    const QString projects = home.filePath(QStringLiteral("Projects"));
    const QString shots = projects + QStringLiteral("/Shots");

    QProcessEnvironment env = rig.environment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("VISTREL_PROJECTS"), projects);
    QProcess vistrel;
    vistrel.setProcessEnvironment(env);
    vistrel.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    vistrel.setStandardOutputFile(QProcess::nullDevice());
    vistrel.start(QStringLiteral(VISTREL_APP_EXECUTABLE), {});
    if (!screen.waitFor(QStringLiteral("Vistrel"), 30000)) {
        std::fprintf(stderr, "the application never showed its Hub\n");
        return 1;
    }
    // The hot keys are grabbed once the launch has settled: press until the first shot lands.
    int taken = 0;
    for (int attempt = 0; attempt < 40 && taken == 0; ++attempt) {
        input.keys({kControl, kAlt, kSuper, kThree});
        QThread::msleep(500);
        taken = packages(shots);
    }
    if (taken == 0) {
        std::fprintf(stderr, "the display hot key never made a shot\n");
        return 1;
    }

    std::vector<double> toFile, toCapsule, capsuleAfterFile, imports, grabs;
    for (int round = 0; round < rounds; ++round) {
        // The capsule of the last shot leaves first, so its showing can be timed again.
        screen.waitFor(QStringLiteral("Shot taken"), 10000, false);
        const int before = packages(shots);
        QElapsedTimer clock;
        clock.start();
        input.keys({kControl, kAlt, kSuper, kThree});
        std::optional<double> file, capsule;
        while (clock.elapsed() < 10000 && (!file || !capsule)) {
            if (!file && newestHasOriginal(shots, before + 1)) file = clock.nsecsElapsed() / 1e6;
            if (!capsule) {
                const std::optional<X11Windows::Window> shown = screen.find(QStringLiteral("Shot taken"));
                if (shown && shown->viewable) capsule = clock.nsecsElapsed() / 1e6;
            }
            QThread::usleep(500);
        }
        if (file) toFile.push_back(*file);
        if (capsule) toCapsule.push_back(*capsule);
        if (file && capsule) capsuleAfterFile.push_back(std::max(0.0, *capsule - *file));

        QProcess import;
        import.setProcessEnvironment(rig.environment());
        const QString out = home.filePath(QStringLiteral("import.png"));
        clock.restart();
        import.start(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), out});
        if (import.waitForFinished(30000) && import.exitCode() == 0) imports.push_back(clock.nsecsElapsed() / 1e6);
        QFile::remove(out);

        QProcess grab;
        grab.setProcessEnvironment(rig.environment());
        const QString frame = home.filePath(QStringLiteral("x11grab.png"));
        clock.restart();
        grab.start(QStringLiteral("ffmpeg"),
                   {QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                    QStringLiteral("-y"), QStringLiteral("-f"), QStringLiteral("x11grab"), QStringLiteral("-draw_mouse"),
                    QStringLiteral("0"), QStringLiteral("-video_size"), QStringLiteral("1920x1080"), QStringLiteral("-i"),
                    rig.display(), QStringLiteral("-frames:v"), QStringLiteral("1"), frame});
        if (grab.waitForFinished(30000) && grab.exitCode() == 0) grabs.push_back(clock.nsecsElapsed() / 1e6);
        QFile::remove(frame);
    }
    vistrel.terminate();
    if (!vistrel.waitForFinished(10000)) vistrel.kill();

    std::printf("display shot of 1920 x 1080, %d rounds (load %.1f)\n", rounds, loadAverage());
    report("hot key to original.png", toFile);
    report("hot key to capsule shown", toCapsule);
    report("capsule shown after the file", capsuleAfterFile);
    report("import -window root to file", imports);
    report("ffmpeg x11grab, 1 frame to PNG", grabs);
    std::printf("  hot key to file: %.2fx import's time (medians; goal: at most 0.6x, and 150 ms), %.2fx ffmpeg "
                "x11grab's; capsule within 50 ms of the file\n",
                percentile(toFile, 0.5) / std::max(1e-9, percentile(imports, 0.5)),
                percentile(toFile, 0.5) / std::max(1e-9, percentile(grabs, 0.5)));
    return toFile.size() == std::size_t(rounds) ? 0 : 1;
}

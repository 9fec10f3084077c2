// Time to the first window: the application started with a fresh home folder until its first
// window is mapped on a private Xvfb, and until that window's first frame is painted on the screen,
// beside two peers started the same way, in alternating rounds (medians; the ratios are what
// count on a shared machine): a bare Qt Widgets window, and a window that paints the texts the
// application's first window draws, in the same font families, pixel sizes and weights
// (bench-text-window over bench/reference/first-window-texts.tsv). When the window shows, the
// child's mapped shared libraries are counted (what the dynamic loader had to load and relocate
// first), and among them Qt's image-format plug-ins and the web page engine's libraries, which the
// first window needs none of. Given another build of the application (the one before a change),
// it is timed in the same rounds, so all see the same machine. All programs start the same way:
// the same environment (the rig's fonts, session bus and X server), a fresh home folder each,
// timed to the first map of their window and to the first change of the screen under it (a Qt
// window has no background of its own, so the screen changes there when its first frame is put
// there). Beside the wall time each prints its CPU time until then (all its threads), which a
// loaded machine moves far less, and the dynamic relocations of the program and the libraries it
// had mapped.
//
//     build/bench/bench_startup [rounds] [earlier vistrel-app]
//
// The texts file is written by the application itself: a Qt plug-in of the benchmark's
// (bench-first-window-texts) is loaded into it, paints its first window once more onto a device
// that keeps every text item with its font, and writes them down. After a change to the first
// window, write it again (the application and the plug-in built) and commit it:
//
//     build/bench/bench_startup --write-texts

#include "bench/support/ElfRelocations.h"
#include "tests/support/DesktopRig.h"
#include "tests/support/X11Windows.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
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

// The shared libraries a process has mapped.
std::set<std::string> mappedLibraries(qint64 pid) {
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::set<std::string> files;
    for (std::string line; std::getline(maps, line);) {
        const std::size_t path = line.find('/');
        if (path != std::string::npos && line.find(".so", path) != std::string::npos) files.insert(line.substr(path));
    }
    return files;
}

// The shared libraries a process has mapped, and how many of them are image-format plug-ins.
struct Loaded {
    std::size_t libraries = 0;
    std::size_t relocations = 0; // of the program and of every library mapped
    std::size_t imagePlugins = 0;
    std::size_t webEngine = 0; // the web page engine's own and Qt WebEngine's, opened on a web capture only
};

Loaded loadedFrom(const std::set<std::string>& files, const QString& program) {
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
    double ms = 0; // to the first map
    double cpuMs = 0;
    double paintedMs = 0; // to the first frame on the screen
    double paintedCpuMs = 0;
    Loaded loaded; // at the first map
};

QProcessEnvironment childEnvironment(const DesktopRig& rig, const QTemporaryDir& home) {
    QProcessEnvironment env = rig.environment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    return env;
}

void stop(QProcess& child) {
    child.terminate();
    if (!child.waitForFinished(10000)) {
        child.kill();
        child.waitForFinished(5000);
    }
}

// A row across the middle of a window, inside the screen.
QRect middleRow(const QRect& window, const QSize& screen) {
    return QRect(window.left(), window.center().y(), window.width(), 1).intersected(QRect(QPoint(0, 0), screen));
}

// How many texts a texts file holds, and in how many fonts.
struct TextsFile {
    std::size_t texts = 0;
    std::size_t fonts = 0;
};

TextsFile readTexts(const QString& path) {
    QFile file(path);
    TextsFile read;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return read;
    std::set<QString> fonts;
    while (!file.atEnd()) {
        const QStringList fields = QString::fromUtf8(file.readLine()).split(u'\t');
        if (fields.size() < 11 || fields[0] != u"text") continue;
        ++read.texts;
        fonts.insert(fields.mid(3, 7).join(u'\t'));
    }
    read.fonts = fonts.size();
    return read;
}

// Milliseconds from the start of `program` until a named window is viewable on `screen`, and
// until the screen under it changes, with what it had loaded then; nothing when none shows
// within 30 s.
std::optional<Start> timeToWindow(const DesktopRig& rig, const X11Windows& screen, const QString& program,
                                  const QStringList& arguments) {
    QTemporaryDir home;
    // The empty screen, which the new window leaves showing until it paints.
    const QImage empty = screen.grabScreen();
    QProcess child;
    child.setProcessEnvironment(childEnvironment(rig, home));
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    child.start(program, arguments);
    std::optional<Start> shown;
    std::set<std::string> libraries;
    QRect row;
    while (clock.elapsed() < 30000 && child.state() != QProcess::NotRunning) {
        if (!shown) {
            const std::vector<X11Windows::Window> windows = screen.windows();
            const auto window = std::find_if(windows.begin(), windows.end(),
                                             [](const X11Windows::Window& w) { return w.viewable; });
            if (window != windows.end()) {
                shown = Start{.ms = clock.nsecsElapsed() / 1e6, .cpuMs = cpuMs(child.processId())};
                libraries = mappedLibraries(child.processId());
                row = middleRow(window->geometry, empty.size());
            }
        }
        if (shown && !row.isEmpty() && screen.grab(row) != empty.copy(row)) {
            shown->paintedMs = clock.nsecsElapsed() / 1e6;
            shown->paintedCpuMs = cpuMs(child.processId());
            break;
        }
        QThread::usleep(500);
    }
    stop(child);
    if (!shown || shown->paintedMs == 0) return std::nullopt;
    shown->loaded = loadedFrom(libraries, program);
    return shown;
}

// Starts the application with the plug-in that writes down its first window's texts, and waits
// for them.
int writeTexts(const DesktopRig& rig, const QString& file) {
    QTemporaryDir home;
    QProcessEnvironment env = childEnvironment(rig, home);
    env.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(VISTREL_BENCH_PLUGINS_DIR));
    env.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("firstwindowtexts:") + file);
    QFile::remove(file);
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QStringLiteral(VISTREL_APP_EXECUTABLE), {});
    QElapsedTimer clock;
    clock.start();
    // Written in one go once the first frame is painted.
    while (clock.elapsed() < 30000 && !QFileInfo::exists(file) && child.state() != QProcess::NotRunning)
        QThread::msleep(50);
    stop(child);
    const TextsFile texts = readTexts(file);
    if (texts.texts == 0) {
        std::fprintf(stderr, "no texts were written to %s\n", qPrintable(file));
        return 1;
    }
    std::printf("%s: %zu texts in %zu fonts\n", qPrintable(file), texts.texts, texts.fonts);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString texts = QStringLiteral(VISTREL_FIRST_WINDOW_TEXTS);
    const bool writing = argc > 1 && std::strcmp(argv[1], "--write-texts") == 0;
    const int rounds = argc > 1 && !writing ? std::max(1, std::atoi(argv[1])) : 9;
    DesktopRig rig(DesktopRig::Options{.sound = true});
    if (writing) return writeTexts(rig, texts);
    // Held open throughout: Xvfb resets itself when its last client goes, and refuses clients meanwhile.
    const X11Windows screen(rig.display());
    const TextsFile drawn = readTexts(texts);
    if (drawn.texts == 0) {
        std::fprintf(stderr, "no texts in %s: write them with --write-texts\n", qPrintable(texts));
        return 1;
    }
    struct Program {
        QString path;
        QStringList arguments;
        std::vector<Start> starts;
    };
    Program bare{QStringLiteral(VISTREL_BARE_WINDOW_EXECUTABLE), {}, {}};
    Program textWindow{QStringLiteral(VISTREL_TEXT_WINDOW_EXECUTABLE), {texts}, {}};
    Program vistrel{QStringLiteral(VISTREL_APP_EXECUTABLE), {}, {}};
    Program earlier{argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString(), {}, {}};
    std::vector<Program*> programs = {&bare, &textWindow, &vistrel};
    if (!earlier.path.isEmpty()) programs.insert(programs.begin(), &earlier);
    // One start of each first, so they all read their files from the page cache.
    for (Program* program : programs) timeToWindow(rig, screen, program->path, program->arguments);
    for (int round = 0; round < rounds; ++round)
        for (Program* program : programs)
            if (const auto start = timeToWindow(rig, screen, program->path, program->arguments))
                program->starts.push_back(*start);

    struct Figures {
        double ms, cpuMs, paintedMs, paintedCpuMs;
        Loaded loaded;
        std::size_t shown;
    };
    const auto figures = [](const Program& program) {
        std::vector<double> ms, cpu, painted, paintedCpu;
        for (const Start& start : program.starts) {
            ms.push_back(start.ms);
            cpu.push_back(start.cpuMs);
            painted.push_back(start.paintedMs);
            paintedCpu.push_back(start.paintedCpuMs);
        }
        return Figures{median(ms), median(cpu), median(painted), median(paintedCpu),
                       program.starts.empty() ? Loaded{} : program.starts.back().loaded, program.starts.size()};
    };
    const auto ratio = [](double ours, double peer) { return peer > 0 ? ours / peer : 0.0; };
    const Figures peer = figures(bare), text = figures(textWindow), ours = figures(vistrel), before = figures(earlier);
    std::printf("time to the first window, median of %d rounds (load %.1f)\n", rounds, loadAverage());
    std::printf("  bare Qt window   %7.1f ms, CPU %6.1f ms  (%zu shown; %zu libraries, %zu relocations, %zu image plug-ins)\n",
                peer.ms, peer.cpuMs, peer.shown, peer.loaded.libraries, peer.loaded.relocations, peer.loaded.imagePlugins);
    std::printf("  text window      %7.1f ms, CPU %6.1f ms  (%zu shown; %zu libraries, %zu relocations; %zu texts in "
                "%zu fonts)\n",
                text.ms, text.cpuMs, text.shown, text.loaded.libraries, text.loaded.relocations, drawn.texts, drawn.fonts);
    std::printf("  vistrel-app      %7.1f ms, CPU %6.1f ms  (%zu shown; %zu libraries, %zu relocations, %zu image plug-ins, "
                "%zu of the web engine)\n",
                ours.ms, ours.cpuMs, ours.shown, ours.loaded.libraries, ours.loaded.relocations, ours.loaded.imagePlugins,
                ours.loaded.webEngine);
    std::printf("  ratio            %7.2f x wall, %.2f x CPU   (goal: at most 2)\n", ratio(ours.ms, peer.ms),
                ratio(ours.cpuMs, peer.cpuMs));
    if (!earlier.path.isEmpty())
        std::printf("  earlier build    %7.1f ms, CPU %6.1f ms  (%zu shown; %zu libraries, %zu relocations; this build "
                    "is %.2f x of it wall, %.2f x CPU)\n",
                    before.ms, before.cpuMs, before.shown, before.loaded.libraries, before.loaded.relocations,
                    ratio(ours.ms, before.ms), ratio(ours.cpuMs, before.cpuMs));
    std::printf("time to the first painted frame, median of %d rounds (load %.1f)\n", rounds, loadAverage());
    std::printf("  bare Qt window   %7.1f ms, CPU %6.1f ms\n", peer.paintedMs, peer.paintedCpuMs);
    std::printf("  text window      %7.1f ms, CPU %6.1f ms\n", text.paintedMs, text.paintedCpuMs);
    std::printf("  vistrel-app      %7.1f ms, CPU %6.1f ms\n", ours.paintedMs, ours.paintedCpuMs);
    if (!earlier.path.isEmpty())
        std::printf("  earlier build    %7.1f ms, CPU %6.1f ms\n", before.paintedMs, before.paintedCpuMs);
    std::printf("  to the bare window  %5.2f x wall, %.2f x CPU\n", ratio(ours.paintedMs, peer.paintedMs),
                ratio(ours.paintedCpuMs, peer.paintedCpuMs));
    std::printf("  to the text window  %5.2f x wall, %.2f x CPU   (goal: at most 1.5)\n",
                ratio(ours.paintedMs, text.paintedMs), ratio(ours.paintedCpuMs, text.paintedCpuMs));
    const auto allShown = [rounds](const Program& program) { return program.starts.size() == std::size_t(rounds); };
    return allShown(bare) && allShown(textWindow) && allShown(vistrel) ? 0 : 1;
}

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
// The first frame is not what the user waits for: the application's first screen is the Hub with,
// at a first launch (every start here), the welcome tour over it, and both must be painted before
// it can be read. So each start is watched for a while after its window shows, every change of the
// screen noted as the X server reports it (DAMAGE), and the screen is complete at the last drawing
// that is not wholly inside what is still changing at the end of that while (the Hub's animated
// art, a caret) once all of the window has been drawn and the burst of drawing that did it is over
// (nothing that counts drawn for 150 ms); the tour then fades its texts in one after another by
// design, and when those timed reveals are done is printed beside it, as is the share of the
// window left out as still changing. The peers are complete at once.
// Then the cold start: before each, every file the program had mapped (its program, libraries,
// fonts, caches) is dropped from the page cache, as after a reboot; pages that other running
// processes map stay, and the share of them is printed.
// Where the application's wait goes: it logs the moments of its launch (`vistrel.launch`, turned
// on here), and the medians of those stages are printed beside the complete first screen. With
// VISTREL_BENCH_CHANGES set, every start also lists the screen's changes from its window's showing
// to its completion, with their times and areas (what drew late, and where).
//
//     build/bench/bench_startup [rounds] [earlier vistrel-app]
//
// The texts file is written by the application itself: a Qt plug-in of the benchmark's
// (bench-first-window-texts) is loaded into it, paints its first window once more onto a device
// that keeps every text item with its font, and writes them down. After a change to the first
// window, write it again (the application and the plug-in built) and commit it:
//
//     build/bench/bench_startup --write-texts
//
// A picture of the complete first screen, in a language the application ships in when one is
// given (its locale), to check by eye that a change to the first window moved no pixel:
//
//     build/bench/bench_startup --picture first-screen.png [ja_JP.UTF-8] [vistrel-app]
//
// To see where a start's time goes, the application is started once under `perf record` on the
// rig with a window manager (as on a desktop), recorded until a while after its window shows:
//
//     build/bench/bench_startup --profile perf-startup.data

#include "bench/support/ElfRelocations.h"
#include "bench/support/ScreenDamage.h"
#include "tests/support/DesktopRig.h"
#include "tests/support/X11Windows.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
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
    // To the last drawing outside what still changes once the window has settled (the Hub's
    // animated art, a caret): the first screen complete, the welcome tour over the Hub included.
    double completeMs = 0;
    double completeCpuMs = 0;
    double revealedMs = 0; // the last drawing that counts, timed reveals included
    double coveredMs = 0;  // all of the window drawn at least once (the tour's card too)
    double changingShare = 0; // of the window, left out as still changing
    bool settled = true;      // nothing but the changing areas drawn in its last stretch
    // The moments of its launch the program logged (the application's only), in its order, in
    // milliseconds from its start.
    std::vector<std::pair<QString, double>> stages;
    Loaded loaded; // at the first map
    std::set<std::string> mapped; // every file it had mapped once complete
};

// How long a start is watched after its window shows, and the end of that time in which what is
// drawn counts as what keeps changing (animations), not as the first screen.
constexpr double kWatchMs = 5000;
constexpr double kChangingMs = 1200;
// A burst of drawing has ended once nothing that counts is drawn for this long.
constexpr double kQuietMs = 150;

// Every regular file a process has mapped: its program, libraries, fonts and caches.
std::set<std::string> mappedFiles(qint64 pid) {
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::set<std::string> files;
    for (std::string line; std::getline(maps, line);) {
        const std::size_t path = line.find('/');
        if (path != std::string::npos && line.find(" (deleted)", path) == std::string::npos) files.insert(line.substr(path));
    }
    return files;
}

// Drops `files` from the page cache, so the next start reads them from the disk, and answers the
// share of their bytes still cached afterwards (pages another running process maps stay).
double evictFromPageCache(const std::set<std::string>& files) {
    std::size_t total = 0, resident = 0;
    const long page = sysconf(_SC_PAGESIZE);
    for (const std::string& file : files) {
        const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (descriptor < 0) continue;
        struct stat status {};
        if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0) {
            ::posix_fadvise(descriptor, 0, 0, POSIX_FADV_DONTNEED);
            void* mapping = ::mmap(nullptr, std::size_t(status.st_size), PROT_READ, MAP_SHARED, descriptor, 0);
            if (mapping != MAP_FAILED) {
                const std::size_t pages = (std::size_t(status.st_size) + std::size_t(page) - 1) / std::size_t(page);
                std::vector<unsigned char> in(pages);
                if (::mincore(mapping, std::size_t(status.st_size), in.data()) == 0) {
                    total += pages;
                    for (const unsigned char flag : in) resident += flag & 1;
                }
                ::munmap(mapping, std::size_t(status.st_size));
            }
        }
        ::close(descriptor);
    }
    return total > 0 ? double(resident) / double(total) : 0;
}

double areaOf(const QRegion& region) {
    double area = 0;
    for (const QRect& rect : region) area += double(rect.width()) * rect.height();
    return area;
}

QProcessEnvironment childEnvironment(const DesktopRig& rig, const QTemporaryDir& home) {
    QProcessEnvironment env = rig.environment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("vistrel.launch.debug=true"));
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
    int shownWidgets = 0; // in the first windows' trees
    int madeWidgets = 0; // by the application in all
};

TextsFile readTexts(const QString& path) {
    QFile file(path);
    TextsFile read;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return read;
    std::set<QString> fonts;
    while (!file.atEnd()) {
        const QStringList fields = QString::fromUtf8(file.readLine()).trimmed().split(u'\t');
        if (fields.size() == 3 && fields[0] == u"widgets") {
            read.shownWidgets = fields[1].toInt();
            read.madeWidgets = fields[2].toInt();
            continue;
        }
        if (fields.size() < 11 || fields[0] != u"text") continue;
        ++read.texts;
        fonts.insert(fields.mid(3, 7).join(u'\t'));
    }
    read.fonts = fonts.size();
    return read;
}

double monotonicMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The launch stages a program logged to `file` ("vistrel.launch: <stage> at <ms> ms", on the
// monotonic clock), from `startedMs` on; the rest of what it wrote is passed on to our own.
std::vector<std::pair<QString, double>> launchStages(const QString& file, double startedMs) {
    static const QRegularExpression stageLine(QStringLiteral("^vistrel\\.launch: (.+) at ([0-9.]+) ms$"));
    std::vector<std::pair<QString, double>> stages;
    QFile log(file);
    if (!log.open(QIODevice::ReadOnly | QIODevice::Text)) return stages;
    while (!log.atEnd()) {
        QString line = QString::fromUtf8(log.readLine());
        if (line.endsWith(u'\n')) line.chop(1);
        const QRegularExpressionMatch stage = stageLine.match(line);
        if (stage.hasMatch()) stages.emplace_back(stage.captured(1), stage.captured(2).toDouble() - startedMs);
        else std::fprintf(stderr, "%s\n", qPrintable(line));
    }
    return stages;
}

// The screen's changes from the window's showing up to its completion (and a little after), each
// with its time and area: what the complete first screen waited for. Those inside what was still
// changing at the end of the watch (the animated art) are marked, since they do not count.
void printChanges(const QString& program, const Start& shown, const std::vector<bench::ScreenDamage::Change>& changes,
                  const QRegion& changing) {
    std::fprintf(stderr, "screen changes of %s (ms from its start):\n", qPrintable(QFileInfo(program).fileName()));
    for (const bench::ScreenDamage::Change& change : changes) {
        if (change.ms < shown.ms || change.ms > shown.completeMs + 50) continue;
        const QRect& area = change.area;
        std::fprintf(stderr, "  %7.1f  %4d,%4d %4dx%-4d%s%s\n", change.ms, area.x(), area.y(), area.width(),
                     area.height(), (QRegion(area) - changing).isEmpty() ? "  (still changing)" : "",
                     change.ms == shown.completeMs ? "  <- complete" : "");
    }
}

// Milliseconds from the start of `program` until a named window is viewable on `screen`, and
// until the screen under it changes, with what it had loaded then; nothing when none shows
// within 30 s.
std::optional<Start> timeToWindow(const DesktopRig& rig, const X11Windows& screen, const QString& program,
                                  const QStringList& arguments) {
    QTemporaryDir home;
    // The empty screen, which the new window leaves showing until it paints.
    const QImage empty = screen.grabScreen();
    bench::ScreenDamage damage(rig.display());
    if (!damage.isValid()) return std::nullopt;
    // The child's CPU time as each batch of changes came in, one entry a change.
    std::vector<double> cpuAtChange;
    QRect windowArea;
    QProcess child;
    child.setProcessEnvironment(childEnvironment(rig, home));
    const QString errors = home.filePath(QStringLiteral("errors.txt"));
    child.setStandardErrorFile(errors);
    child.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    const double startedMs = monotonicMs();
    child.start(program, arguments);
    std::optional<Start> shown;
    std::set<std::string> libraries;
    QRect row;
    while (clock.elapsed() < 30000 && child.state() != QProcess::NotRunning) {
        if (const std::size_t changes = damage.collect(clock))
            cpuAtChange.insert(cpuAtChange.end(), changes, cpuMs(child.processId()));
        if (!shown) {
            const std::vector<X11Windows::Window> windows = screen.windows();
            const auto window = std::find_if(windows.begin(), windows.end(),
                                             [](const X11Windows::Window& w) { return w.viewable; });
            if (window != windows.end()) {
                shown = Start{.ms = clock.nsecsElapsed() / 1e6, .cpuMs = cpuMs(child.processId())};
                libraries = mappedLibraries(child.processId());
                row = middleRow(window->geometry, empty.size());
                windowArea = window->geometry;
            }
        }
        if (shown && shown->paintedMs == 0 && !row.isEmpty() && screen.grab(row) != empty.copy(row)) {
            shown->paintedMs = clock.nsecsElapsed() / 1e6;
            shown->paintedCpuMs = cpuMs(child.processId());
        }
        if (shown && clock.nsecsElapsed() / 1e6 >= shown->ms + kWatchMs) break;
        QThread::usleep(500);
    }
    if (shown) shown->mapped = mappedFiles(child.processId());
    stop(child);
    const std::vector<std::pair<QString, double>> stages = launchStages(errors, startedMs);
    if (!shown || shown->paintedMs == 0) return std::nullopt;
    shown->stages = stages;
    shown->loaded = loadedFrom(libraries, program);
    // Drawing that counts is not all inside what still changes at the end. The screen is complete
    // once all of the window has been drawn and the burst of drawing that did it has ended (the
    // first quiet spell); what comes after it is timed (the tour's texts fading in, one after the
    // other, by design) and done at the last drawing that counts.
    const double changingFrom = shown->ms + kWatchMs - kChangingMs;
    const QRegion changing = damage.changingSince(changingFrom);
    const std::vector<bench::ScreenDamage::Change>& changes = damage.changes();
    QRegion drawn;
    double coveredMs = 0;
    for (const bench::ScreenDamage::Change& change : changes) {
        // Before the window shows, the server repaints the screen where the last program was.
        if (change.ms < shown->ms) continue;
        drawn += change.area;
        if (coveredMs == 0 && !windowArea.isEmpty() && (QRegion(windowArea) - drawn).isEmpty()) coveredMs = change.ms;
    }
    shown->completeMs = shown->revealedMs = shown->paintedMs;
    shown->completeCpuMs = shown->paintedCpuMs;
    bool burstEnded = false;
    for (std::size_t i = 0; i < changes.size(); ++i) {
        if (changes[i].ms >= changingFrom || changes[i].ms < shown->paintedMs) continue;
        if ((QRegion(changes[i].area) - changing).isEmpty()) continue;
        if (changes[i].ms - shown->revealedMs > kQuietMs && shown->revealedMs >= coveredMs) burstEnded = true;
        if (!burstEnded) {
            shown->completeMs = changes[i].ms;
            shown->completeCpuMs = cpuAtChange[i];
        }
        shown->revealedMs = changes[i].ms;
    }
    if (qEnvironmentVariableIsSet("VISTREL_BENCH_CHANGES")) printChanges(program, *shown, changes, changing);
    shown->settled = shown->revealedMs < changingFrom - 300;
    shown->coveredMs = coveredMs;
    if (!windowArea.isEmpty())
        shown->changingShare = areaOf(changing & windowArea) / (double(windowArea.width()) * windowArea.height());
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
    std::printf("%s: %zu texts in %zu fonts; %d widgets shown, %d made\n", qPrintable(file), texts.texts, texts.fonts,
                texts.shownWidgets, texts.madeWidgets);
    return 0;
}

// Starts `program` (the application) in `locale`, waits until its first screen is complete and
// writes the screen to `file`.
int writePicture(const DesktopRig& rig, const X11Windows& screen, const QString& file, const QString& locale,
                 const QString& program) {
    QTemporaryDir home;
    QProcessEnvironment env = childEnvironment(rig, home);
    if (!locale.isEmpty()) {
        env.insert(QStringLiteral("LC_ALL"), locale);
        env.insert(QStringLiteral("LANG"), locale);
    }
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.setStandardOutputFile(QProcess::nullDevice());
    child.start(program, {});
    QElapsedTimer clock;
    clock.start();
    std::optional<QRect> window;
    while (clock.elapsed() < 30000 && child.state() != QProcess::NotRunning && !window) {
        for (const X11Windows::Window& shown : screen.windows())
            if (shown.viewable) window = shown.geometry;
        QThread::msleep(20);
    }
    // Past the tour's timed reveals.
    if (window) QThread::msleep(static_cast<unsigned long>(kWatchMs));
    const QImage picture = window ? screen.grabScreen() : QImage();
    stop(child);
    if (picture.isNull() || !picture.save(file)) {
        std::fprintf(stderr, "no picture of the first screen was written to %s\n", qPrintable(file));
        return 1;
    }
    std::printf("%s: the first screen%s\n", qPrintable(file),
                locale.isEmpty() ? "" : qPrintable(QStringLiteral(" in ") + locale));
    return 0;
}

// Starts the application once under perf, recording every thread with call graphs until
// `watchMs` after its window shows.
int profileStart(const DesktopRig& rig, const X11Windows& screen, const QString& output) {
    QTemporaryDir home;
    std::set<quint32> before;
    for (const X11Windows::Window& window : screen.windows()) before.insert(window.id);
    QProcess perf;
    perf.setProcessEnvironment(childEnvironment(rig, home));
    perf.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    perf.setStandardOutputFile(QProcess::nullDevice());
    perf.start(QStringLiteral("perf"), {QStringLiteral("record"), QStringLiteral("--call-graph=dwarf,16384"),
                                        QStringLiteral("-F"), QStringLiteral("4000"), QStringLiteral("-o"), output,
                                        QStringLiteral("--"), QStringLiteral(VISTREL_APP_EXECUTABLE)});
    if (!perf.waitForStarted(5000)) {
        std::fprintf(stderr, "perf did not start\n");
        return 1;
    }
    QElapsedTimer clock;
    clock.start();
    constexpr double watchMs = 1500;
    double shownMs = 0;
    while (clock.elapsed() < 30000 && perf.state() != QProcess::NotRunning) {
        if (shownMs == 0) {
            // The window manager's own windows were there before.
            const std::vector<X11Windows::Window> windows = screen.windows();
            if (std::any_of(windows.begin(), windows.end(), [&](const X11Windows::Window& w) {
                    return w.viewable && !before.contains(w.id);
                }))
                shownMs = clock.elapsed();
        } else if (clock.elapsed() >= shownMs + watchMs) {
            break;
        }
        QThread::msleep(2);
    }
    // perf hands the interrupt on to the application and writes its file once that has quit.
    ::kill(pid_t(perf.processId()), SIGINT);
    if (!perf.waitForFinished(60000)) stop(perf);
    if (shownMs == 0) {
        std::fprintf(stderr, "no window showed\n");
        return 1;
    }
    std::printf("window shown at %.0f ms (under perf); recorded to %s\n", shownMs, qPrintable(output));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString texts = QStringLiteral(VISTREL_FIRST_WINDOW_TEXTS);
    const bool writing = argc > 1 && std::strcmp(argv[1], "--write-texts") == 0;
    const bool profiling = argc > 2 && std::strcmp(argv[1], "--profile") == 0;
    const bool picturing = argc > 2 && std::strcmp(argv[1], "--picture") == 0;
    const int rounds = argc > 1 && !writing ? std::max(1, std::atoi(argv[1])) : 9;
    DesktopRig rig(DesktopRig::Options{.sound = true, .windowManager = profiling});
    if (writing) return writeTexts(rig, texts);
    // Held open throughout: Xvfb resets itself when its last client goes, and refuses clients meanwhile.
    const X11Windows screen(rig.display());
    if (profiling) return profileStart(rig, screen, QString::fromLocal8Bit(argv[2]));
    if (picturing)
        return writePicture(rig, screen, QString::fromLocal8Bit(argv[2]),
                            argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString(),
                            argc > 4 ? QString::fromLocal8Bit(argv[4]) : QStringLiteral(VISTREL_APP_EXECUTABLE));
    const TextsFile drawn = readTexts(texts);
    if (drawn.texts == 0) {
        std::fprintf(stderr, "no texts in %s: write them with --write-texts\n", qPrintable(texts));
        return 1;
    }
    struct Program {
        QString path;
        QStringList arguments;
        std::vector<Start> starts;
        std::vector<Start> coldStarts;
        std::set<std::string> mapped; // what the warm-up start had mapped
        std::vector<double> stillCached; // before each cold start, the share of those bytes
    };
    Program bare{QStringLiteral(VISTREL_BARE_WINDOW_EXECUTABLE), {}, {}};
    Program textWindow{QStringLiteral(VISTREL_TEXT_WINDOW_EXECUTABLE), {texts}, {}};
    Program vistrel{QStringLiteral(VISTREL_APP_EXECUTABLE), {}, {}};
    Program earlier{argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString(), {}, {}};
    std::vector<Program*> programs = {&bare, &textWindow, &vistrel};
    if (!earlier.path.isEmpty()) programs.insert(programs.begin(), &earlier);
    // One start of each first, so they all read their files from the page cache.
    for (Program* program : programs)
        if (const auto start = timeToWindow(rig, screen, program->path, program->arguments)) program->mapped = start->mapped;
    for (int round = 0; round < rounds; ++round)
        for (Program* program : programs)
            if (const auto start = timeToWindow(rig, screen, program->path, program->arguments))
                program->starts.push_back(*start);
    // Cold starts: each program's files out of the page cache just before it starts.
    const int coldRounds = std::max(1, rounds / 3);
    const double coldLoad = loadAverage();
    for (int round = 0; round < coldRounds; ++round)
        for (Program* program : programs) {
            program->stillCached.push_back(evictFromPageCache(program->mapped));
            if (const auto start = timeToWindow(rig, screen, program->path, program->arguments))
                program->coldStarts.push_back(*start);
        }

    struct Figures {
        double ms, cpuMs, paintedMs, paintedCpuMs, completeMs, completeCpuMs, revealedMs, coveredMs, changingShare;
        Loaded loaded;
        std::size_t shown;
        std::size_t unsettled;
    };
    const auto figuresOf = [](const std::vector<Start>& starts) {
        std::vector<double> ms, cpu, painted, paintedCpu, complete, completeCpu, revealed, covered, changing;
        std::size_t unsettled = 0;
        for (const Start& start : starts) {
            ms.push_back(start.ms);
            cpu.push_back(start.cpuMs);
            painted.push_back(start.paintedMs);
            paintedCpu.push_back(start.paintedCpuMs);
            complete.push_back(start.completeMs);
            completeCpu.push_back(start.completeCpuMs);
            revealed.push_back(start.revealedMs);
            covered.push_back(start.coveredMs);
            changing.push_back(start.changingShare);
            if (!start.settled) ++unsettled;
        }
        return Figures{median(ms),
                       median(cpu),
                       median(painted),
                       median(paintedCpu),
                       median(complete),
                       median(completeCpu),
                       median(revealed),
                       median(covered),
                       median(changing),
                       starts.empty() ? Loaded{} : starts.back().loaded,
                       starts.size(),
                       unsettled};
    };
    const auto figures = [&](const Program& program) { return figuresOf(program.starts); };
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

    // The first screen complete: what the user waits for before all of it can be read.
    const auto completeLine = [](const char* name, const Figures& f) {
        std::printf("  %-16s %7.1f ms, CPU %6.1f ms  (all of the window first drawn at %.0f ms, timed reveals done at "
                    "%.0f ms; %.1f %% of its window left out as still changing; %zu of %zu starts still drawing "
                    "late)\n",
                    name, f.completeMs, f.completeCpuMs, f.coveredMs, f.revealedMs, 100 * f.changingShare, f.unsettled,
                    f.shown);
    };
    std::printf("time to the complete first screen (the Hub with the welcome tour over it, all of the window drawn "
                "and the burst that drew it over; what still changes %.1f s after the window shows, an animation, left "
                "out), median of %d rounds (load %.1f)\n",
                (kWatchMs - kChangingMs) / 1000, rounds, loadAverage());
    completeLine("bare Qt window", peer);
    completeLine("text window", text);
    completeLine("vistrel-app", ours);
    if (!earlier.path.isEmpty()) completeLine("earlier build", before);
    std::printf("  to the text window  %5.2f x wall, %.2f x CPU   (goal: at most 1.5)\n",
                ratio(ours.completeMs, text.completeMs), ratio(ours.completeCpuMs, text.completeCpuMs));
    // Where that wait goes: the stages the application logged, each the median of its rounds.
    const auto stagesLine = [](const char* name, const Program& program, const Figures& f) {
        std::vector<std::pair<QString, std::vector<double>>> stages;
        for (const Start& start : program.starts)
            for (const auto& [stage, ms] : start.stages) {
                auto found = std::find_if(stages.begin(), stages.end(), [&](const auto& s) { return s.first == stage; });
                if (found == stages.end()) found = stages.insert(stages.end(), {stage, {}});
                found->second.push_back(ms);
            }
        if (stages.empty()) return;
        QStringList parts;
        for (const auto& [stage, times] : stages) parts << QStringLiteral("%1 %2").arg(stage).arg(median(times), 0, 'f', 1);
        std::printf("  %-16s ms from its start: %s; window shown %.1f, first frame %.1f, complete %.1f\n", name,
                    qPrintable(parts.join(QStringLiteral(", "))), f.ms, f.paintedMs, f.completeMs);
    };
    std::printf("where the application's wait goes (the moments it logs, median of %d rounds)\n", rounds);
    stagesLine("vistrel-app", vistrel, ours);
    if (!earlier.path.isEmpty()) stagesLine("earlier build", earlier, before);

    // Cold: nothing the program maps is in the page cache, as after a reboot or a long while.
    std::printf("cold start: every file the program had mapped dropped from the page cache first, median of %d "
                "rounds (load %.1f-%.1f)\n",
                coldRounds, coldLoad, loadAverage());
    const auto coldLine = [&](const char* name, const Program& program) {
        const Figures f = figuresOf(program.coldStarts);
        std::printf("  %-16s window %7.1f ms, CPU %6.1f ms; complete %7.1f ms, CPU %6.1f ms  (%zu shown; %zu files, "
                    "%.0f %% of their pages still cached by other processes)\n",
                    name, f.ms, f.cpuMs, f.completeMs, f.completeCpuMs, f.shown, program.mapped.size(),
                    100 * median(program.stillCached));
        return f;
    };
    coldLine("bare Qt window", bare);
    const Figures coldText = coldLine("text window", textWindow);
    const Figures coldOurs = coldLine("vistrel-app", vistrel);
    if (!earlier.path.isEmpty()) coldLine("earlier build", earlier);
    std::printf("  complete, to the text window  %5.2f x wall, %.2f x CPU\n",
                ratio(coldOurs.completeMs, coldText.completeMs), ratio(coldOurs.completeCpuMs, coldText.completeCpuMs));

    const auto allShown = [rounds, coldRounds](const Program& program) {
        return program.starts.size() == std::size_t(rounds) && program.coldStarts.size() == std::size_t(coldRounds);
    };
    return allShown(bare) && allShown(textWindow) && allShown(vistrel) ? 0 : 1;
}

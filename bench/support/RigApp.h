#pragma once

// The application as a user runs it, on the test rig's private desktop (openbox, PulseAudio with
// its sine source): a fresh home whose first-run tours are done, so the Hub is all that shows
// (or, asked for, a first launch with its welcome tour over the Hub), the real settings otherwise (no testing mode: meters and hot keys as the user has them), takes
// started and stopped over its desktop actions, and what the kernel says the process holds and
// has spent.

#include "bench/support/ProcessFigures.h"
#include "Vistrel/services/AppState.h"
#include "Vistrel/support/BackgroundPriority.h"
#include "Vistrel/studio/sheets/EditorTour.h"
#include "VistrelCore/platform/linux/qsettings/IniSettingsSuite.h"
#include "VistrelCore/project/ProjectStore.h"
#include "tests/support/DesktopRig.h"
#include "tests/support/PatternWindow.h"
#include "tests/support/X11Windows.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <unistd.h>

#include <cstdio>
#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <string>

namespace vistrel::bench {

inline bool waitUntil(const std::function<bool()>& holds, int milliseconds, int stepMilliseconds = 100) {
    const QDeadlineTimer deadline(milliseconds);
    for (;;) {
        if (holds()) return true;
        if (deadline.hasExpired()) return false;
        QThread::msleep(stepMilliseconds);
    }
}

// A process's memory as /proc/<pid>/status tells it, in MiB, and its threads.
struct ProcessMemory {
    double rss = 0;
    double anonymous = 0;
    int threads = 0;
};

// Whether a thread of process `pid` runs at niceness `nice`.
inline bool hasThreadAtNiceness(qint64 pid, int nice) {
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(tasks.filePath(task + QStringLiteral("/stat")));
        if (!stat.open(QIODevice::ReadOnly)) continue;
        const QByteArray text = stat.readAll();
        // The 19th field, the 17th after the command's closing parenthesis.
        if (text.mid(text.lastIndexOf(')') + 2).split(' ').value(16).toInt() == nice) return true;
    }
    return false;
}

inline ProcessMemory processMemory(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    ProcessMemory memory;
    if (!status.open(QIODevice::ReadOnly)) return memory;
    for (const QByteArray& line : status.readAll().split('\n')) {
        const auto kib = [&line] { return line.simplified().split(' ').value(1).toDouble() / 1024; };
        if (line.startsWith("VmRSS:")) memory.rss = kib();
        if (line.startsWith("RssAnon:")) memory.anonymous = kib();
        if (line.startsWith("Threads:")) memory.threads = line.simplified().split(' ').value(1).toInt();
    }
    return memory;
}

// The CPU time all of a process's threads have spent, in seconds.
inline double processCpuSeconds(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return 0;
    const QByteArray text = stat.readAll();
    // The fields after the command's closing parenthesis; utime and stime are the 12th and 13th.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return (fields.value(11).toDouble() + fields.value(12).toDouble()) / double(sysconf(_SC_CLK_TCK));
}

class RigApp {
public:
    enum class Launch { toursDone, first };
    explicit RigApp(const char* executable, Launch launch = Launch::toursDone)
        : rig_(DesktopRig::Options{.sound = true, .windowManager = true}), screen_(rig_.display()) {
        if (launch == Launch::toursDone) {
            IniSettingsSuite settings(home_.filePath(QStringLiteral("config/vistrel.ini")));
            settings.setText(AppState::onboardingDoneKey, QStringLiteral("true"));
            settings.setText(EditorTour::doneKey, QStringLiteral("true"));
        }
        QProcessEnvironment env = rig_.environment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("HOME"), home_.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home_.filePath(QStringLiteral("data")));
        env.insert(ProjectStore::projectsRootVariable, projects());
        env.remove(QStringLiteral("VISTREL_UI_TESTING"));
        app_.setProcessEnvironment(env);
        app_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        app_.setStandardOutputFile(QProcess::nullDevice());
        app_.start(QString::fromUtf8(executable), {});
    }

    ~RigApp() {
        app_.terminate();
        if (!app_.waitForFinished(30000)) app_.kill();
        app_.waitForFinished(5000);
    }

    RigApp(const RigApp&) = delete;
    RigApp& operator=(const RigApp&) = delete;

    qint64 pid() const { return app_.processId(); }
    const X11Windows& screen() const { return screen_; }
    QString projects() const { return home_.filePath(QStringLiteral("Projects")); }
    QProcessEnvironment rigEnvironment() const { return rig_.environment(); }

    // The Hub shown and the desktop actions on the session bus.
    bool waitForHub() {
        if (!screen_.waitFor(QStringLiteral("Vistrel"), 60000)) return complain("the Hub never showed");
        if (!waitUntil([&] { return gdbus({"call", "--session", "--dest", "org.freedesktop.DBus", "--object-path",
                                           "/org/freedesktop/DBus", "--method", "org.freedesktop.DBus.NameHasOwner",
                                           "com.vistrel.Vistrel"})
                                     .contains("true"); },
                       60000))
            return complain("the desktop actions never reached the session bus");
        return true;
    }

    // A take of `seconds` once recording, started and stopped over the desktop actions; the
    // take's project once it is ready and its Studio shows, or none.
    std::optional<ProjectPackage> take(int seconds) {
        const std::set<QString> before = packageUrls();
        // A window of a green the application never draws, in the screen's corner, so the take's
        // picture can be told on the Studio's stage.
        if (!pattern_)
            pattern_ = std::make_unique<PatternWindow>(rig_.display(),
                                                       PatternWindow::Options{.frame = kPatternFrame, .plain = kGreen});
        writtenBeforeTake_ = bytesWritten(QString::number(pid()));
        if (!action(QStringLiteral("StartRecording")).contains("Recording started"))
            return complain("StartRecording was refused"), std::nullopt;
        if (!screen_.waitFor(QStringLiteral("Recording controls"), 180000))
            return complain("the take never started recording"), std::nullopt;
        QThread::sleep(seconds);
        QElapsedTimer stop;
        stop.start();
        action(QStringLiteral("StopRecording"));
        std::optional<ProjectPackage> ready;
        waitUntil(
            [&] {
                for (const ProjectPackage& package : ProjectStore::listProjectsOrEmpty(projects())) {
                    if (before.count(package.url)) continue;
                    try {
                        if (package.load().state == RecordingState::ready) ready = package;
                    } catch (const std::exception&) {
                        // Still being written.
                    }
                }
                return ready.has_value();
            },
            180000);
        if (!ready) return complain("the take never became ready"), std::nullopt;
        const std::optional<X11Windows::Window> studio = screen_.waitFor(ready->load().name, 60000);
        if (!studio) return complain("the take's Studio never showed"), std::nullopt;
        lastStopSeconds_ = double(stop.nsecsElapsed()) / 1e9;
        // Then its stage's first picture of the take, read from the screen.
        lastPictureSeconds_ = -1;
        const QRect screenArea = screen_.grabScreen().rect();
        waitUntil(
            [&] {
                // The Studio in front of every window over it (it may be mapped under the Hub for
                // a moment).
                const std::vector<X11Windows::Window> windows = screen_.windows();
                const auto found = std::find_if(windows.begin(), windows.end(), [&](const X11Windows::Window& window) {
                    return window.viewable && window.name == studio->name;
                });
                if (found == windows.end()) return false;
                const X11Windows::Window* shown = &*found;
                for (const X11Windows::Window& window : windows)
                    if (window.viewable && &window != shown && window.frame().intersects(shown->geometry) &&
                        window.stackingOrder > shown->stackingOrder)
                        return false;
                const QRect area = shown->geometry.intersected(screenArea);
                const QImage window = screen_.grab(area);
                if (!stageShowsThePattern(window, kPatternFrame.translated(-area.topLeft()))) return false;
                lastPictureSeconds_ = double(stop.nsecsElapsed()) / 1e9;
                if (const QString folder = qEnvironmentVariable("VISTREL_BENCH_PICTURES"); !folder.isEmpty())
                    window.save(QDir(folder).filePath(QStringLiteral("stage-%1.png").arg(++pictures_)));
                return true;
            },
            30000, 30);
        if (lastPictureSeconds_ < 0) return complain("the take's Studio never showed its picture"), std::nullopt;
        return ready;
    }

    // Waits for the work after the take of `package` to end: its voice levelled (its saved
    // project says so) and no thread of the application left at the after-take niceness (the
    // levelling's, the picture read's). False if it has not ended within `milliseconds`.
    bool waitForAfterTakeWork(const ProjectPackage& package, int milliseconds) const {
        return waitUntil(
            [&] {
                try {
                    if (package.load().media.enhancePending.value_or(false)) return false;
                } catch (const std::exception&) {
                    return false; // being saved
                }
                return !hasThreadAtNiceness(pid(), kAfterTakeNiceness);
            },
            milliseconds, 200);
    }

    // What the application has written since just before the last take started.
    BytesWritten writtenSinceTake() const {
        const BytesWritten now = bytesWritten(QString::number(pid()));
        return {now.handed - writtenBeforeTake_.handed, now.stored - writtenBeforeTake_.stored};
    }

    // From the last take's StopRecording to its Studio's window on the screen (looked for every
    // 0.1 s), in seconds.
    double lastStopSeconds() const { return lastStopSeconds_; }
    // From the last take's StopRecording to the first grab of its Studio whose stage shows the
    // take's picture (grabbed every 30 ms), in seconds: what the user waits for.
    double lastPictureSeconds() const { return lastPictureSeconds_; }

    // Whether a grab of the Studio shows the take's picture on its stage: the green window's
    // colour on a few hundred pixels (it shows there at about a quarter of its size), away from
    // where the green window itself is (`pattern`, in the grab's coordinates), which a window
    // not yet drawn may let through.
    static bool stageShowsThePattern(const QImage& window, const QRect& pattern) {
        if (window.isNull()) return false;
        int seen = 0;
        for (int y = 0; y < window.height(); y += 2)
            for (int x = 0; x < window.width(); x += 2) {
                if (pattern.contains(x, y)) continue;
                const QRgb c = window.pixel(x, y);
                seen += std::abs(qRed(c) - qRed(kGreen)) < 48 && std::abs(qGreen(c) - qGreen(kGreen)) < 48 &&
                        std::abs(qBlue(c) - qBlue(kGreen)) < 48;
            }
        return seen >= 100; // of every fourth pixel
    }

    // Opens `package` in its Studio as the file manager does, with a second launch that hands the
    // path to the running app; true once the Studio, titled `title`, shows.
    bool openStudio(const ProjectPackage& package, const QString& title) {
        QProcess second;
        second.setProcessEnvironment(app_.processEnvironment());
        second.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        second.setStandardOutputFile(QProcess::nullDevice());
        second.start(app_.program(), {package.url});
        if (!second.waitForFinished(60000)) return complain("the second launch never handed the package over");
        if (!screen_.waitFor(title, 60000)) return complain("the package's Studio never showed");
        return true;
    }

    // Closes the Studio of `package` as the window manager's close button does.
    bool closeStudio(const ProjectPackage& package) { return closeWindow(package.load().name); }

    // Closes the window titled `title` as the window manager's close button does.
    bool closeWindow(const QString& title) {
        const std::optional<X11Windows::Window> studio = screen_.find(title);
        if (!studio) return complain("no such window to close");
        screen_.requestClose(*studio);
        if (!screen_.waitFor(title, 180000, false)) return complain("the window never closed");
        return true;
    }

private:
    static bool complain(const char* what) {
        std::fprintf(stderr, "%s\n", what);
        return false;
    }

    QByteArray gdbus(const QStringList& arguments) const {
        QProcess bus;
        bus.setProcessEnvironment(rig_.environment());
        bus.start(QStringLiteral("gdbus"), arguments);
        if (!bus.waitForFinished(60000)) return {};
        return bus.readAllStandardOutput() + bus.readAllStandardError();
    }

    QByteArray action(const QString& method) const {
        return gdbus({"call", "--session", "--dest", "com.vistrel.Vistrel", "--object-path", "/com/vistrel/Vistrel",
                      "--method", "com.vistrel.Vistrel." + method});
    }

    std::set<QString> packageUrls() const {
        std::set<QString> urls;
        for (const ProjectPackage& package : ProjectStore::listProjectsOrEmpty(projects())) urls.insert(package.url);
        return urls;
    }

    DesktopRig rig_;
    X11Windows screen_;
    QTemporaryDir home_;
    QProcess app_;
    static constexpr QRect kPatternFrame{0, 0, 480, 270};
    static constexpr QRgb kGreen = 0xff00ff00;
    std::unique_ptr<PatternWindow> pattern_;
    double lastStopSeconds_ = 0;
    double lastPictureSeconds_ = 0;
    BytesWritten writtenBeforeTake_;
    int pictures_ = 0;
};

} // namespace vistrel::bench

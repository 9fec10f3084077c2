#include "tests/support/LaunchedApp.h"

#include "VistrelCore/project/ProjectStore.h"
#include "tests/support/DesktopRig.h"
#include "tests/support/SyntheticInput.h"
#include "tests/support/TestPaths.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QStandardPaths>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdio>

namespace vistrel {
namespace {

constexpr std::uint32_t kControl = 0xffe3, kAlt = 0xffe9, kSuper = 0xffeb, kR = 0x72;
constexpr std::uint16_t kControlAltSuper = 4 | 8 | 64;

} // namespace

bool pollUntil(const std::function<bool()>& holds, int milliseconds) {
    const QDeadlineTimer deadline(milliseconds);
    for (;;) {
        if (holds()) return true;
        if (deadline.hasExpired()) return false;
        QThread::msleep(100);
    }
}

LaunchedApp::LaunchedApp(const DesktopRig& rig, const QString& home, Options options)
    : rig_(rig), home_(home), options_(std::move(options)) {}

LaunchedApp::~LaunchedApp() { quit(); }

QProcessEnvironment LaunchedApp::environment() const {
    QProcessEnvironment env = rig_.environment();
    const QDir home(home_);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("HOME"), home_);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    if (options_.projects) env.insert(ProjectStore::projectsRootVariable, *options_.projects);
    // A failing test's output then says whether a hot-key press reached the app and what it did.
    const QString rules = env.value(QStringLiteral("QT_LOGGING_RULES"));
    env.insert(QStringLiteral("QT_LOGGING_RULES"),
               (rules.isEmpty() ? QString() : rules + u';') + QStringLiteral("vistrel.shortcuts.debug=true"));
    if (options_.uiTesting == true)
        env.insert(QStringLiteral("VISTREL_UI_TESTING"), QStringLiteral("1"));
    else if (options_.uiTesting == false)
        env.remove(QStringLiteral("VISTREL_UI_TESTING"));
    for (const auto& [name, value] : options_.variables) {
        if (value.isEmpty())
            env.remove(name);
        else
            env.insert(name, value);
    }
    return env;
}

bool LaunchedApp::start(const QStringList& arguments) {
    process_.setProcessEnvironment(environment());
    process_.setProcessChannelMode(QProcess::ForwardedChannels);
    process_.start(testpaths::app(), arguments);
    if (process_.waitForStarted(5000)) return true;
    ADD_FAILURE() << "the app did not start: " << process_.errorString().toStdString();
    return false;
}

std::optional<X11Windows::Window> LaunchedApp::launch(const QString& title, int milliseconds,
                                                      const QStringList& arguments) {
    if (!start(arguments)) return std::nullopt;
    return waitForWindow(title, milliseconds);
}

std::optional<X11Windows::Window> LaunchedApp::waitForWindow(const QString& title, int milliseconds) const {
    return X11Windows(rig_.display()).waitFor(title, milliseconds);
}

void LaunchedApp::quit(int milliseconds) {
    if (process_.state() == QProcess::NotRunning) return;
    process_.terminate();
    if (process_.waitForFinished(milliseconds)) return;
    process_.kill();
    process_.waitForFinished(5000);
}

bool LaunchedApp::waitForBusName(int milliseconds) const {
    return pollUntil(
        [&] {
            QProcess bus;
            bus.setProcessEnvironment(rig_.environment());
            bus.start(QStringLiteral("gdbus"),
                      {"call", "--session", "--dest", "org.freedesktop.DBus", "--object-path", "/org/freedesktop/DBus",
                       "--method", "org.freedesktop.DBus.NameHasOwner", "com.vistrel.Vistrel"});
            return bus.waitForFinished(10000) && bus.readAllStandardOutput().contains("true");
        },
        milliseconds);
}

QString LaunchedApp::callAction(const QString& method) const {
    QProcess bus;
    bus.setProcessEnvironment(rig_.environment());
    bus.start(QStringLiteral("gdbus"), {"call", "--session", "--dest", "com.vistrel.Vistrel", "--object-path",
                                        "/com/vistrel/Vistrel", "--method", "com.vistrel.Vistrel." + method});
    if (!bus.waitForFinished(60000)) return QStringLiteral("no answer");
    return QString::fromUtf8(bus.readAllStandardOutput() + bus.readAllStandardError()).trimmed();
}

std::optional<ProjectPackage> LaunchedApp::waitForPackage(RecordingState state, int milliseconds,
                                                        const QStringList& known) const {
    std::optional<ProjectPackage> found;
    if (!options_.projects) {
        ADD_FAILURE() << "takes are waited for in the Projects folder the app is given";
        return found;
    }
    pollUntil(
        [&] {
            for (const ProjectPackage& package : ProjectStore::listProjectsOrEmpty(*options_.projects)) {
                if (known.contains(package.url)) continue;
                try {
                    if (package.load().state == state) {
                        found = package;
                        return true;
                    }
                } catch (const std::exception&) {
                    // Still being written.
                }
            }
            return false;
        },
        milliseconds);
    return found;
}

bool LaunchedApp::pressRecordingHotKey(int milliseconds) const {
    SyntheticInput input(rig_.display());
    // The app grabs its hot keys once the launch's repair of interrupted takes is done.
    if (!pollUntil([&] { return input.chordGrabbed(kR, kControlAltSuper); }, milliseconds)) return false;
    input.keys({kControl, kAlt, kSuper, kR});
    return true;
}

std::optional<ProjectPackage> LaunchedApp::recordTake(const std::function<void()>& during) {
    QStringList known;
    if (options_.projects)
        for (const ProjectPackage& package : ProjectStore::listProjectsOrEmpty(*options_.projects))
            known.push_back(package.url);
    if (!pressRecordingHotKey(120000)) {
        ADD_FAILURE() << "the recording hot key was never grabbed";
        return std::nullopt;
    }
    if (!waitForPackage(RecordingState::recording, 30000, known)) {
        ADD_FAILURE() << "the hot key prepared no take";
        return std::nullopt;
    }
    // The control bar comes once the take's first frame is captured, after the countdown.
    if (!waitForWindow(QStringLiteral("Recording controls"), 180000)) {
        ADD_FAILURE() << "the take never started recording";
        return std::nullopt;
    }
    if (during) during();
    if (!pressRecordingHotKey(5000)) {
        ADD_FAILURE() << "the recording hot key was let go during the take";
        return std::nullopt;
    }
    std::optional<ProjectPackage> take = waitForPackage(RecordingState::ready, 120000, known);
    if (!take) {
        ADD_FAILURE() << "the take never became ready";
        printThreads();
    }
    return take;
}

void LaunchedApp::printThreads() {
    if (process_.waitForFinished(1000)) {
        std::fprintf(stderr, "the app had ended: %s %d\n",
                     process_.exitStatus() == QProcess::CrashExit ? "killed by signal" : "exit code",
                     process_.exitCode());
        return;
    }
    if (process_.state() != QProcess::Running || QStandardPaths::findExecutable(QStringLiteral("gdb")).isEmpty())
        return;
    QProcess gdb;
    gdb.setProcessChannelMode(QProcess::MergedChannels);
    gdb.start(QStringLiteral("gdb"), {"-p", QString::number(process_.processId()), "-batch", "-nx", "-ex",
                                      "thread apply all bt 40"});
    if (!gdb.waitForFinished(120000)) gdb.kill();
    std::fprintf(stderr, "the app's threads:\n%s\n", gdb.readAll().constData());
}

} // namespace vistrel

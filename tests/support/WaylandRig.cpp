#include "tests/support/WaylandRig.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <optional>
#include <pwd.h>
#include <signal.h>
#include <stdexcept>
#include <unistd.h>
#include <vector>

namespace vistrel {
namespace {

constexpr int kStartTimeoutMs = 15000;
// Weston's X11 output follows the X pointer by its moves, from where it entered the output's
// window: the screen is wider than the window by this much, so that a pointer can leave the
// window and enter it again where weston takes its place from.
constexpr int kPointerMargin = 32;
const char* const kVariables[] = {"WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR", "DISPLAY",
                                  "XDG_CURRENT_DESKTOP", "XDG_CONFIG_HOME", "PULSE_SERVER"};

[[noreturn]] void fail(const QString& what, const QString& logPath = {}) {
    QString message = QStringLiteral("wayland rig: ") + what;
    QFile log(logPath);
    if (!logPath.isEmpty() && log.open(QIODevice::ReadOnly))
        message += QStringLiteral("\n--- %1 ---\n").arg(logPath) + QString::fromUtf8(log.readAll().right(2000));
    throw std::runtime_error(message.toStdString());
}

// Waits until `ready` holds, failing when the process ends first or the time runs out.
template <typename Ready>
void waitFor(const QString& name, QProcess& process, const QString& logPath, Ready ready) {
    QDeadlineTimer deadline(kStartTimeoutMs);
    while (!ready()) {
        if (process.state() == QProcess::NotRunning) fail(name + QStringLiteral(" exited at start"), logPath);
        if (deadline.hasExpired()) fail(name + QStringLiteral(" did not get ready within 15 s"), logPath);
        QThread::msleep(50);
    }
}

} // namespace

struct WaylandRig::State {
    QTemporaryDir runtime{QDir::tempPath() + QStringLiteral("/vistrel-wayland-XXXXXX")};
    Compositor compositor = Compositor::sway;
    QString xDisplay; // weston's X screen
    QString busAddress;
    QString waylandDisplay;
    QString pulseServer;
    std::optional<uid_t> compositorUser; // when running as root
    std::vector<std::unique_ptr<QProcess>> servers; // stopped in reverse order
    std::vector<std::pair<QByteArray, std::optional<QByteArray>>> savedVariables;

    QString logPath(const QString& name) const { return runtime.filePath(name + QStringLiteral(".log")); }
    QString path(const QString& name) const { return runtime.filePath(name); }

    QProcessEnvironment environment() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        // The rig's own sound server, when it runs one, named outright: PulseAudio clients do not
        // look in a runtime folder another user owns (the compositor's, under root).
        if (pulseServer.isEmpty()) environment.remove(QStringLiteral("PULSE_SERVER"));
        else environment.insert(QStringLiteral("PULSE_SERVER"), pulseServer);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"),
                           compositor == Compositor::sway ? QStringLiteral("sway") : QStringLiteral("weston"));
        environment.insert(QStringLiteral("HOME"), runtime.path());
        if (!busAddress.isEmpty()) environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
        if (!waylandDisplay.isEmpty()) environment.insert(QStringLiteral("WAYLAND_DISPLAY"), waylandDisplay);
        return environment;
    }

    QProcess& launch(const QString& name, const QString& program, const QStringList& arguments,
                     const QProcessEnvironment& environment) {
        auto process = std::make_unique<QProcess>();
        // Each server leads a process group of its own, so that stopping it also stops what it
        // started (the compositor's background and the clients a test opens through it).
        process->setChildProcessModifier([] { ::setpgid(0, 0); });
        process->setProcessEnvironment(environment);
        process->setStandardErrorFile(logPath(name));
        process->setStandardOutputFile(logPath(name + QStringLiteral("-out")));
        process->start(program, arguments);
        if (!process->waitForStarted(kStartTimeoutMs))
            fail(QStringLiteral("%1 could not be started (%2): %3").arg(name, program, process->errorString()));
        servers.push_back(std::move(process));
        return *servers.back();
    }

    void write(const QString& relative, const QByteArray& text) {
        const QString file = path(relative);
        QDir().mkpath(QFileInfo(file).path());
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(text) != text.size())
            fail(QStringLiteral("could not write ") + file);
    }

    void writeConfiguration() {
        write(QStringLiteral("sway.conf"), QStringLiteral("output %1 resolution %2x%3 position 0 0 bg #2a5d8f solid_color\n"
                                                          "default_border none\nfocus_follows_mouse no\n")
                                               .arg(outputName).arg(kWidth).arg(kHeight).toUtf8());
        // Weston's desktop shell on the same background, with no panel and no animations: what
        // the output shows is the windows and the background alone, as soon as they are drawn.
        write(QStringLiteral("weston.ini"), "[core]\nidle-time=0\n"
                                            "[shell]\nbackground-color=0xff2a5d8f\npanel-position=none\nlocking=false\n"
                                            "animation=none\nclose-animation=none\nstartup-animation=none\n"
                                            "focus-animation=none\n");
        // The wlroots portal shares the one output without a chooser.
        write(QStringLiteral("config/xdg-desktop-portal-wlr/config"),
              QStringLiteral("[screencast]\nchooser_type=none\noutput_name=%1\nmax_fps=60\n").arg(outputName).toUtf8());
        write(QStringLiteral("config/xdg-desktop-portal/portals.conf"), "[preferred]\ndefault=wlr;gtk\n");
        // The bus starts nothing on demand: the rig starts every service itself.
        write(QStringLiteral("bus.conf"), QStringLiteral(R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=%1</listen>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)").arg(path(QStringLiteral("bus")).toHtmlEscaped()).toUtf8());
    }

    void startBus() {
        QProcess& bus = launch(QStringLiteral("dbus"), QStringLiteral("dbus-daemon"),
                               {QStringLiteral("--config-file=") + path(QStringLiteral("bus.conf")), QStringLiteral("--nofork"),
                                QStringLiteral("--nopidfile")},
                               environment());
        waitFor(QStringLiteral("dbus-daemon"), bus, logPath(QStringLiteral("dbus")),
                [&] { return QFileInfo::exists(path(QStringLiteral("bus"))); });
        busAddress = QStringLiteral("unix:path=") + path(QStringLiteral("bus"));
    }

    void startCompositor() {
        if (compositor == Compositor::weston) {
            startX();
            startWeston();
        } else {
            startSway();
        }
    }

    void startX() {
        QProcess& x = launch(QStringLiteral("xvfb"), QStringLiteral("Xvfb"),
                             {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                              QStringLiteral("%1x%2x24").arg(kWidth + kPointerMargin).arg(kHeight + kPointerMargin),
                              QStringLiteral("-nolisten"),
                              QStringLiteral("tcp"), QStringLiteral("-noreset")},
                             environment());
        // With -displayfd, Xvfb picks a free display itself and writes its number once it accepts clients.
        QFile out(logPath(QStringLiteral("xvfb-out")));
        waitFor(QStringLiteral("Xvfb"), x, logPath(QStringLiteral("xvfb")), [&] {
            if (!out.isOpen() && !out.open(QIODevice::ReadOnly)) return false;
            out.seek(0);
            const QByteArray written = out.readAll();
            if (!written.contains('\n')) return false;
            xDisplay = QStringLiteral(":") + QString::fromLatin1(written.trimmed());
            return true;
        });
    }

    void startWeston() {
        QProcessEnvironment environment = this->environment();
        environment.insert(QStringLiteral("DISPLAY"), xDisplay);
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        QProcess& weston = launch(
            QStringLiteral("weston"), QStringLiteral("weston"),
            {QStringLiteral("--backend=x11-backend.so"), QStringLiteral("--use-pixman"), QStringLiteral("--width=%1").arg(kWidth),
             QStringLiteral("--height=%1").arg(kHeight), QStringLiteral("--debug"), QStringLiteral("--socket=wayland-weston"),
             QStringLiteral("--config=") + path(QStringLiteral("weston.ini"))},
            environment);
        // Ready once the desktop shell has put up the background.
        waitFor(QStringLiteral("weston"), weston, logPath(QStringLiteral("weston")), [&] {
            if (!QFileInfo::exists(path(QStringLiteral("wayland-weston")))) return false;
            waylandDisplay = QStringLiteral("wayland-weston");
            QByteArray scene;
            return run(QStringLiteral("weston-debug"), {QStringLiteral("scene-graph")}, &scene) &&
                   scene.contains("background for output");
        });
    }

    void startSway() {
        QProcessEnvironment environment = this->environment();
        environment.insert(QStringLiteral("WLR_BACKENDS"), QStringLiteral("headless"));
        environment.insert(QStringLiteral("WLR_RENDERER"), QStringLiteral("pixman"));
        environment.insert(QStringLiteral("WLR_LIBINPUT_NO_DEVICES"), QStringLiteral("1"));
        QString program = QStringLiteral("sway");
        QStringList arguments{QStringLiteral("-c"), path(QStringLiteral("sway.conf"))};
        if (compositorUser) {
            arguments.prepend(program);
            arguments = QStringList{QStringLiteral("--reuid=%1").arg(*compositorUser),
                                    QStringLiteral("--regid=%1").arg(*compositorUser), QStringLiteral("--clear-groups")} +
                        arguments;
            program = QStringLiteral("setpriv");
        }
        QProcess& sway = launch(QStringLiteral("sway"), program, arguments, environment);
        waitFor(QStringLiteral("sway"), sway, logPath(QStringLiteral("sway")), [&] {
            const QStringList sockets = QDir(runtime.path()).entryList({QStringLiteral("wayland-*")}, QDir::System);
            for (const QString& socket : sockets)
                if (!socket.endsWith(QLatin1String(".lock"))) waylandDisplay = socket;
            return !waylandDisplay.isEmpty() && !swaySocket().isEmpty();
        });
    }

    QString swaySocket() const {
        const QStringList sockets = QDir(runtime.path()).entryList({QStringLiteral("sway-ipc.*.sock")}, QDir::System);
        return sockets.isEmpty() ? QString() : path(sockets.constFirst());
    }

    bool run(const QString& program, const QStringList& arguments, QByteArray* output = nullptr,
             const QString& folder = {}) const {
        QProcess process;
        if (!folder.isEmpty()) process.setWorkingDirectory(folder);
        QProcessEnvironment environment = this->environment();
        environment.insert(QStringLiteral("SWAYSOCK"), swaySocket());
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        if (!process.waitForFinished(10000)) {
            process.kill();
            process.waitForFinished();
            return false;
        }
        if (output) *output = process.readAllStandardOutput();
        return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }

    void startMedia() {
        QProcess& pipewire = launch(QStringLiteral("pipewire"), QStringLiteral("pipewire"), {}, environment());
        waitFor(QStringLiteral("pipewire"), pipewire, logPath(QStringLiteral("pipewire")),
                [&] { return QFileInfo::exists(path(QStringLiteral("pipewire-0"))); });
        launch(QStringLiteral("wireplumber"), QStringLiteral("wireplumber"), {}, environment());
    }

    void startSoundServer() {
        QProcess& pulse = launch(QStringLiteral("pipewire-pulse"), QStringLiteral("pipewire-pulse"), {}, environment());
        pulseServer = QStringLiteral("unix:") + path(QStringLiteral("pulse/native"));
        // Ready once a client can add the microphone.
        waitFor(QStringLiteral("pipewire-pulse"), pulse, logPath(QStringLiteral("pipewire-pulse")), [&] {
            return QFileInfo::exists(path(QStringLiteral("pulse/native"))) &&
                   run(QStringLiteral("pactl"),
                       {QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                        QStringLiteral("sink_name=") + WaylandRig::microphoneName,
                        QStringLiteral("media.class=Audio/Source/Virtual"), QStringLiteral("channel_map=mono")});
        });
    }

    bool hasBusName(const QString& name) const {
        QByteArray output;
        return run(QStringLiteral("gdbus"),
                   {QStringLiteral("call"), QStringLiteral("--session"), QStringLiteral("-d"), QStringLiteral("org.freedesktop.DBus"),
                    QStringLiteral("-o"), QStringLiteral("/org/freedesktop/DBus"), QStringLiteral("-m"),
                    QStringLiteral("org.freedesktop.DBus.NameHasOwner"), name},
                   &output) &&
               output.contains("true");
    }

    void startPortal() {
        // Persistent sessions keep their grants in the permission store, which a desktop's bus
        // starts on demand; this bus starts nothing.
        QProcess& store = launch(QStringLiteral("permission-store"), QStringLiteral("/usr/libexec/xdg-permission-store"),
                                 {QStringLiteral("--replace")}, environment());
        waitFor(QStringLiteral("xdg-permission-store"), store, logPath(QStringLiteral("permission-store")),
                [&] { return hasBusName(QStringLiteral("org.freedesktop.impl.portal.PermissionStore")); });
        if (compositor == Compositor::weston) {
            // Weston has no portal backend: the portal runs, and offers no screen to share.
            QProcess& portal = launch(QStringLiteral("portal"), QStringLiteral("/usr/libexec/xdg-desktop-portal"), {}, environment());
            waitFor(QStringLiteral("xdg-desktop-portal"), portal, logPath(QStringLiteral("portal")),
                    [&] { return hasBusName(QStringLiteral("org.freedesktop.portal.Desktop")); });
            return;
        }
        // The portal asks its backends what they offer when it starts: the wlroots one first.
        QProcess& backend =
            launch(QStringLiteral("portal-wlr"), QStringLiteral("/usr/libexec/xdg-desktop-portal-wlr"),
                   {QStringLiteral("--loglevel=DEBUG")}, environment());
        waitFor(QStringLiteral("xdg-desktop-portal-wlr"), backend, logPath(QStringLiteral("portal-wlr")),
                [&] { return hasBusName(QStringLiteral("org.freedesktop.impl.portal.desktop.wlr")); });
        QProcess& portal = launch(QStringLiteral("portal"), QStringLiteral("/usr/libexec/xdg-desktop-portal"), {}, environment());
        // Ready once ScreenCast answers on the bus.
        waitFor(QStringLiteral("xdg-desktop-portal"), portal, logPath(QStringLiteral("portal")), [&] {
            QByteArray output;
            return run(QStringLiteral("gdbus"),
                       {QStringLiteral("call"), QStringLiteral("--session"), QStringLiteral("-d"),
                        QStringLiteral("org.freedesktop.portal.Desktop"), QStringLiteral("-o"),
                        QStringLiteral("/org/freedesktop/portal/desktop"), QStringLiteral("-m"),
                        QStringLiteral("org.freedesktop.DBus.Properties.Get"), QStringLiteral("org.freedesktop.portal.ScreenCast"),
                        QStringLiteral("AvailableSourceTypes")},
                       &output) &&
                   output.contains("uint32") && !output.contains("uint32 0>");
        });
    }

    void exportVariables() {
        const QProcessEnvironment environment = this->environment();
        for (const char* name : kVariables) {
            savedVariables.emplace_back(name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
            if (environment.contains(QString::fromLatin1(name)))
                qputenv(name, environment.value(QString::fromLatin1(name)).toUtf8());
            else
                qunsetenv(name);
        }
    }

    void stop() {
        for (const auto& [name, value] : savedVariables) {
            if (value) qputenv(name.constData(), *value);
            else qunsetenv(name.constData());
        }
        savedVariables.clear();
        for (auto server = servers.rbegin(); server != servers.rend(); ++server) {
            const pid_t group = pid_t((*server)->processId());
            if (group > 0) ::kill(-group, SIGTERM);
            if (!(*server)->waitForFinished(3000)) {
                if (group > 0) ::kill(-group, SIGKILL);
                (*server)->waitForFinished(3000);
            }
            // What the server started and left behind goes with it.
            if (group > 0) ::kill(-group, SIGKILL);
        }
        servers.clear();
    }
};

WaylandRig::WaylandRig(Options options) : state_(std::make_unique<State>()) {
    if (!state_->runtime.isValid()) fail(QStringLiteral("no runtime folder: ") + state_->runtime.errorString());
    state_->compositor = options.compositor;
    try {
        state_->writeConfiguration();
        if (::geteuid() == 0 && options.compositor == Compositor::sway) {
            const passwd* nobody = ::getpwnam("nobody");
            if (!nobody) fail(QStringLiteral("running as root, and there is no \"nobody\" user to run the compositor as"));
            state_->compositorUser = nobody->pw_uid;
            // The compositor's user owns the runtime folder, as its own session's would be.
            const QByteArray folder = QFile::encodeName(state_->runtime.path());
            for (const QString& file : {QString(), QStringLiteral("sway.conf")})
                if (::chown(file.isEmpty() ? folder.constData() : QFile::encodeName(state_->path(file)).constData(),
                            nobody->pw_uid, nobody->pw_gid) != 0)
                    fail(QStringLiteral("could not hand the runtime folder to the compositor's user"));
        }
        QFile::setPermissions(state_->runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        state_->startBus();
        state_->startCompositor();
        state_->startMedia();
        if (options.soundServer) state_->startSoundServer();
        if (options.desktopPortal) state_->startPortal();
        state_->exportVariables();
    } catch (...) {
        state_->stop();
        throw;
    }
}

WaylandRig::~WaylandRig() { state_->stop(); }

QProcessEnvironment WaylandRig::environment() const {
    QProcessEnvironment environment = state_->environment();
    environment.insert(QStringLiteral("SWAYSOCK"), state_->swaySocket());
    return environment;
}

QString WaylandRig::runtimeDir() const { return state_->runtime.path(); }

WaylandRig::Compositor WaylandRig::compositor() const { return state_->compositor; }

QString WaylandRig::xDisplay() const { return state_->xDisplay; }

bool WaylandRig::swaymsg(const QStringList& arguments) const { return state_->run(QStringLiteral("swaymsg"), arguments); }

std::optional<QByteArray> WaylandRig::swaymsgReply(const QStringList& arguments) const {
    QByteArray output;
    if (!state_->run(QStringLiteral("swaymsg"), arguments, &output)) return std::nullopt;
    return output;
}

std::optional<QByteArray> WaylandRig::sceneGraph() const {
    QByteArray output;
    if (state_->compositor != Compositor::weston ||
        !state_->run(QStringLiteral("weston-debug"), {QStringLiteral("scene-graph")}, &output))
        return std::nullopt;
    return output;
}

QImage WaylandRig::screenshot() const {
    // A folder of its own for each picture: a test may take them on several threads at once.
    const QTemporaryDir folder(state_->path(QStringLiteral("screenshot-XXXXXX")));
    if (!folder.isValid()) return {};
    if (state_->compositor == Compositor::weston) {
        // The screenshooter names its file after the time, in the folder it runs in.
        if (!state_->run(QStringLiteral("weston-screenshooter"), {}, nullptr, folder.path())) return {};
        const QStringList taken = QDir(folder.path()).entryList({QStringLiteral("*.png")}, QDir::Files);
        return taken.isEmpty() ? QImage() : QImage(folder.filePath(taken.constFirst())).convertToFormat(QImage::Format_RGB32);
    }
    const QString file = folder.filePath(QStringLiteral("grim.png"));
    if (!state_->run(QStringLiteral("grim"), {QStringLiteral("-t"), QStringLiteral("png"), file})) return {};
    return QImage(file).convertToFormat(QImage::Format_RGB32);
}

} // namespace vistrel

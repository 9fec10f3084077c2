#include "tests/support/DesktopRig.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <optional>
#include <stdexcept>
#include <vector>

namespace vistrel {

namespace {

constexpr int kStartTimeoutMs = 15000;
const char* const kVariables[] = {"DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR", "PULSE_SERVER"};

[[noreturn]] void fail(const QString& what, const QString& logPath = {}) {
    QString message = QStringLiteral("desktop rig: ") + what;
    QFile log(logPath);
    if (!logPath.isEmpty() && log.open(QIODevice::ReadOnly))
        message += QStringLiteral("\n--- %1 ---\n").arg(logPath) + QString::fromUtf8(log.readAll().right(2000));
    throw std::runtime_error(message.toStdString());
}

// Reads the first line a server prints on its standard output when it is ready.
QString firstLine(QProcess& process, const QString& name, const QString& logPath) {
    QDeadlineTimer deadline(kStartTimeoutMs);
    QByteArray output;
    while (!output.contains('\n')) {
        if (deadline.hasExpired()) fail(name + QStringLiteral(" did not get ready within 15 s"), logPath);
        if (process.state() == QProcess::NotRunning && process.bytesAvailable() == 0)
            fail(name + QStringLiteral(" exited at start"), logPath);
        if (process.waitForReadyRead(int(std::max<qint64>(1, std::min<qint64>(200, deadline.remainingTime())))))
            output += process.readAllStandardOutput();
    }
    return QString::fromUtf8(output.left(output.indexOf('\n'))).trimmed();
}

} // namespace

struct DesktopRig::State {
    QTemporaryDir runtime{QDir::tempPath() + QStringLiteral("/vistrel-rig-XXXXXX")};
    QString display;
    QString busAddress;
    QString pulseServer;
    std::vector<std::unique_ptr<QProcess>> servers; // stopped in reverse order
    QProcess* sound = nullptr;                      // among them
    std::vector<std::pair<QByteArray, std::optional<QByteArray>>> savedVariables;

    QString logPath(const QString& name) const { return runtime.filePath(name + QStringLiteral(".log")); }

    QProcessEnvironment environment() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), display);
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        if (pulseServer.isEmpty()) environment.remove(QStringLiteral("PULSE_SERVER"));
        else environment.insert(QStringLiteral("PULSE_SERVER"), pulseServer);
        return environment;
    }

    QProcess& launch(const QString& name, const QString& program, const QStringList& arguments, bool readOutput) {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment environment = this->environment();
        // PulseAudio keeps its cookie and state under HOME: a private one leaves the user's alone.
        environment.insert(QStringLiteral("HOME"), runtime.path());
        process->setProcessEnvironment(environment);
        process->setStandardErrorFile(logPath(name));
        if (!readOutput) process->setStandardOutputFile(logPath(name + QStringLiteral("-out")));
        process->start(program, arguments);
        if (!process->waitForStarted(kStartTimeoutMs))
            fail(QStringLiteral("%1 could not be started (%2): %3").arg(name, program, process->errorString()));
        servers.push_back(std::move(process));
        return *servers.back();
    }

    void startX() {
        QProcess& x = launch(QStringLiteral("xvfb"), QStringLiteral("Xvfb"),
                             {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                              QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(kWidth).arg(kHeight),
                              QStringLiteral("+extension"), QStringLiteral("COMPOSITE"), QStringLiteral("+extension"),
                              QStringLiteral("RANDR"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                              QStringLiteral("-noreset")},
                             true);
        // -noreset: without a window manager the server would otherwise reset whenever its last
        // client leaves (a take's grabber, say), refusing connections meanwhile.
        // With -displayfd, Xvfb picks a free display itself and prints its number once it accepts clients.
        display = QStringLiteral(":") + firstLine(x, QStringLiteral("Xvfb"), logPath(QStringLiteral("xvfb")));
    }

    // The session bus starts on demand only the desktop's own services the rig stands for (the
    // accessibility bus and the settings store), never whatever else this machine has installed,
    // such as a keyring: a test that needs a service starts its own.
    QString writeBusConfig(const QString& address) {
        const QString services = runtime.filePath(QStringLiteral("bus-services"));
        QDir().mkpath(services);
        for (const char* service : {"org.a11y.Bus.service", "ca.desrt.dconf.service"}) {
            const QString installed = QStringLiteral("/usr/share/dbus-1/services/") + QLatin1String(service);
            if (QFileInfo::exists(installed)) QFile::link(installed, services + u'/' + QLatin1String(service));
        }
        const QString path = runtime.filePath(QStringLiteral("bus.conf"));
        QFile config(path);
        if (!config.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw std::runtime_error("the rig's bus configuration could not be written");
        config.write(QStringLiteral(R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <keep_umask/>
  <listen>%1</listen>
  <servicedir>%2</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)").arg(address.toHtmlEscaped(), services.toHtmlEscaped()).toUtf8());
        return path;
    }

    void startBus() {
        const QString address = QStringLiteral("unix:path=") + runtime.filePath(QStringLiteral("bus"));
        QProcess& bus = launch(QStringLiteral("dbus"), QStringLiteral("dbus-daemon"),
                               {QStringLiteral("--config-file=") + writeBusConfig(address), QStringLiteral("--nofork"),
                                QStringLiteral("--nopidfile"), QStringLiteral("--print-address=1")},
                               true);
        busAddress = firstLine(bus, QStringLiteral("dbus-daemon"), logPath(QStringLiteral("dbus")));
    }

    void startSound() {
        sound = &launch(QStringLiteral("pulse"), QStringLiteral("pulseaudio"),
               {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                QStringLiteral("--use-pid-file=no"),
                QStringLiteral("--load=module-null-sink sink_name=%1 rate=48000 channels=1 format=float32le").arg(sinkName),
                // The tone plays into the null sink; a source made from its monitor is paced by the
                // sink's clock in real time (module-sine-source hands out seconds at once) and,
                // unlike a monitor, is listed as a microphone.
                QStringLiteral("--load=module-sine sink=%1 rate=48000 frequency=%2").arg(sinkName).arg(kSineFrequency),
                QStringLiteral("--load=module-remap-source source_name=%1 master=%2.monitor")
                    .arg(sineSourceName, sinkName),
                QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1")},
               false);
        pulseServer = QStringLiteral("unix:") + runtime.filePath(QStringLiteral("pulse/native"));
        // Ready once a client can make the sine the default source.
        QDeadlineTimer deadline(kStartTimeoutMs);
        for (;;) {
            QProcess pactl;
            pactl.setProcessEnvironment(environment());
            pactl.start(QStringLiteral("pactl"), {QStringLiteral("set-default-source"), sineSourceName});
            if (pactl.waitForFinished(5000) && pactl.exitStatus() == QProcess::NormalExit && pactl.exitCode() == 0) return;
            if (servers.back()->state() == QProcess::NotRunning)
                fail(QStringLiteral("pulseaudio exited at start"), logPath(QStringLiteral("pulse")));
            if (deadline.hasExpired())
                fail(QStringLiteral("pulseaudio did not answer within 15 s"), logPath(QStringLiteral("pulse")));
            QThread::msleep(50);
        }
    }

    // The launcher answers for the accessibility bus once it owns its name on the session bus:
    // until then a call to it (which never starts one) finds nobody, and a switch set then is lost.
    void startAccessibility() {
        QProcess& launcher = launch(QStringLiteral("atspi"), QStringLiteral("/usr/libexec/at-spi-bus-launcher"),
                                    {QStringLiteral("--launch-immediately")}, false);
        QDeadlineTimer deadline(kStartTimeoutMs);
        for (;;) {
            QProcess owner;
            owner.setProcessEnvironment(environment());
            owner.start(QStringLiteral("dbus-send"),
                        {QStringLiteral("--session"), QStringLiteral("--print-reply"),
                         QStringLiteral("--dest=org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                         QStringLiteral("org.freedesktop.DBus.NameHasOwner"), QStringLiteral("string:org.a11y.Bus")});
            if (owner.waitForFinished(5000) && owner.exitCode() == 0 &&
                owner.readAllStandardOutput().contains("boolean true"))
                return;
            if (launcher.state() == QProcess::NotRunning)
                fail(QStringLiteral("at-spi-bus-launcher exited at start"), logPath(QStringLiteral("atspi")));
            if (deadline.hasExpired())
                fail(QStringLiteral("the accessibility bus was not on the session bus within 15 s"),
                     logPath(QStringLiteral("atspi")));
            QThread::msleep(50);
        }
    }

    // openbox takes the screen's window-manager selection once it manages the display: until then
    // a window mapped by the test would be placed and stacked by nobody.
    void startWindowManager() {
        QProcess& wm = launch(QStringLiteral("openbox"), QStringLiteral("openbox"), {QStringLiteral("--sm-disable")}, false);
        QDeadlineTimer deadline(kStartTimeoutMs);
        for (;;) {
            QProcess owner;
            owner.setProcessEnvironment(environment());
            owner.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
            if (owner.waitForFinished(5000) && owner.exitCode() == 0 && owner.readAllStandardOutput().contains("window id"))
                return;
            if (wm.state() == QProcess::NotRunning) fail(QStringLiteral("openbox exited at start"), logPath(QStringLiteral("openbox")));
            if (deadline.hasExpired()) fail(QStringLiteral("openbox did not manage the display within 15 s"), logPath(QStringLiteral("openbox")));
            QThread::msleep(50);
        }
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
            (*server)->terminate();
            if (!(*server)->waitForFinished(3000)) {
                (*server)->kill();
                (*server)->waitForFinished(3000);
            }
        }
        servers.clear();
    }
};

DesktopRig::DesktopRig(Options options) : state_(std::make_unique<State>()) {
    if (!state_->runtime.isValid()) fail(QStringLiteral("no runtime folder: ") + state_->runtime.errorString());
    QFile::setPermissions(state_->runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    try {
        state_->startX();
        state_->startBus();
        if (options.sound) state_->startSound();
        if (options.accessibility) state_->startAccessibility();
        if (options.windowManager) state_->startWindowManager();
        state_->exportVariables();
    } catch (...) {
        state_->stop();
        throw;
    }
}

DesktopRig::~DesktopRig() { state_->stop(); }

QString DesktopRig::display() const { return state_->display; }
qint64 DesktopRig::xServerProcessId() const { return state_->servers.front()->processId(); }

bool DesktopRig::killSoundServer() const {
    if (!state_->sound || state_->sound->state() == QProcess::NotRunning) return false;
    state_->sound->kill();
    return state_->sound->waitForFinished(10000);
}
QString DesktopRig::busAddress() const { return state_->busAddress; }
QString DesktopRig::runtimeDir() const { return state_->runtime.path(); }
QString DesktopRig::pulseServer() const { return state_->pulseServer; }
QProcessEnvironment DesktopRig::environment() const { return state_->environment(); }

bool DesktopRig::switchAccessibilityOn() const {
    // The bus launcher may still be starting: ask again until it answers.
    for (int attempt = 0; attempt < 50; ++attempt) {
        QProcess enable;
        enable.setProcessEnvironment(environment());
        enable.start(QStringLiteral("dbus-send"),
                     {QStringLiteral("--session"), QStringLiteral("--dest=org.a11y.Bus"), QStringLiteral("--print-reply"),
                      QStringLiteral("/org/a11y/bus"), QStringLiteral("org.freedesktop.DBus.Properties.Set"),
                      QStringLiteral("string:org.a11y.Status"), QStringLiteral("string:IsEnabled"),
                      QStringLiteral("variant:boolean:true")});
        if (enable.waitForFinished(5000) && enable.exitStatus() == QProcess::NormalExit && enable.exitCode() == 0)
            return true;
        QThread::msleep(100);
    }
    return false;
}

} // namespace vistrel

#include "Vistrel/platform/linux/LinuxPermissionProbes.h"

#include "Vistrel/platform/linux/atspi/AtspiElementLocator.h"
#include "Vistrel/platform/linux/libinput/LibinputReader.h"
#include "Vistrel/platform/linux/portal/ScreenCastPortal.h"
#include "Vistrel/platform/linux/pulse/PulseConnection.h"
#include "Vistrel/platform/linux/pulse/PulseMicrophones.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDir>
#include <QFileInfo>

#include <xcb/xcb.h>
#include <xcb/xinput.h>

#include <algorithm>
#include <cstdlib>
#include <grp.h>
#include <pwd.h>
#include <memory>
#include <optional>
#include <unistd.h>
#include <utility>
#include <vector>

namespace vistrel {
namespace {

struct ConnectionCloser {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};
using Connection = std::unique_ptr<xcb_connection_t, ConnectionCloser>;

Connection connect(const QString& display) {
    const QByteArray name = display.toLocal8Bit();
    xcb_connection_t* connection = xcb_connect(name.isEmpty() ? nullptr : name.constData(), nullptr);
    if (connection && xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        connection = nullptr;
    }
    return Connection(connection);
}

bool hasExtension(xcb_connection_t* connection, const char* name) {
    const auto cookie = xcb_query_extension(connection, uint16_t(qstrlen(name)), name);
    std::unique_ptr<xcb_query_extension_reply_t, decltype(&std::free)> reply(
        xcb_query_extension_reply(connection, cookie, nullptr), &std::free);
    return reply && reply->present;
}

} // namespace

QString LinuxPermissionProbes::defaultSpeechModelFolder() {
    return QStringLiteral("/usr/share/pocketsphinx/model/en-us/en-us");
}

LinuxPermissionProbes::LinuxPermissionProbes(QString display, SessionKind session, QString deviceFolder,
                                             QString speechModelFolder)
    : display_(std::move(display)), session_(session), deviceFolder_(std::move(deviceFolder)),
      speechModelFolder_(std::move(speechModelFolder)) {}

bool LinuxPermissionProbes::isGranted(PermissionKind kind) {
    switch (kind) {
    case PermissionKind::screen: return screenCaptureAvailable();
    case PermissionKind::accessibility: return accessibilityEnabled();
    case PermissionKind::inputMonitoring: return inputMonitoringAvailable();
    case PermissionKind::microphone: return !PulseMicrophones::devices().empty();
    case PermissionKind::camera: return cameraReadable();
    case PermissionKind::speech: return QFileInfo(speechModelFolder_).isDir();
    }
    return false;
}

bool LinuxPermissionProbes::passes(DesktopCheck check) {
    switch (check) {
    case DesktopCheck::inputGroup: return inputDevices() == InputDeviceAccess::readable;
    case DesktopCheck::secretService: return secretServiceAvailable();
    case DesktopCheck::soundServer:
        return PulseConnection::serverAnswers();
    }
    return false;
}

InputDeviceAccess LinuxPermissionProbes::inputDeviceAccess() { return inputDevices(); }

InputDeviceAccess LinuxPermissionProbes::inputDevices() const {
    const QString folder = QDir(deviceFolder_).filePath(QStringLiteral("input"));
    if (QDir(folder).entryList({QStringLiteral("event*")}, QDir::System | QDir::Files).isEmpty())
        return InputDeviceAccess::noDevices;
    if (LibinputReader::devicesReadable(QFile::encodeName(folder).constData())) return InputDeviceAccess::readable;
    if (inInputGroup()) return InputDeviceAccess::refused;
    return listedInInputGroup() ? InputDeviceAccess::groupFromNextLogin : InputDeviceAccess::notInGroup;
}

// The group database names the account, whether or not this session's groups include it yet.
bool LinuxPermissionProbes::listedInInputGroup() const {
    const group* input = ::getgrnam("input");
    const passwd* account = ::getpwuid(::getuid());
    if (!input || !account) return false;
    if (account->pw_gid == input->gr_gid) return true;
    for (char** member = input->gr_mem; member && *member; ++member)
        if (qstrcmp(*member, account->pw_name) == 0) return true;
    return false;
}

bool LinuxPermissionProbes::inInputGroup() const {
    const group* input = ::getgrnam("input");
    if (!input) return false;
    if (::getegid() == input->gr_gid) return true;
    const int count = ::getgroups(0, nullptr);
    if (count <= 0) return false;
    std::vector<gid_t> groups(static_cast<size_t>(count));
    const int read = ::getgroups(count, groups.data());
    return read > 0 && std::find(groups.begin(), groups.begin() + read, input->gr_gid) != groups.begin() + read;
}

bool LinuxPermissionProbes::secretServiceAvailable() const {
    const QString name = QStringLiteral("vistrel-permissions-secrets");
    bool available = false;
    {
        QDBusConnection bus =
            QDBusConnection::connectToBus(qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"), name);
        const auto ask = [&](const QString& method, const QVariantList& arguments) {
            QDBusMessage message = QDBusMessage::createMethodCall(
                QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                QStringLiteral("org.freedesktop.DBus"), method);
            message.setArguments(arguments);
            return bus.call(message, QDBus::Block, AtspiElementLocator::kTimeoutMs);
        };
        if (bus.isConnected()) {
            const QString secrets = QStringLiteral("org.freedesktop.secrets");
            const QDBusMessage owner = ask(QStringLiteral("NameHasOwner"), {secrets});
            available = owner.type() == QDBusMessage::ReplyMessage && !owner.arguments().isEmpty() &&
                        owner.arguments().constFirst().toBool();
            if (!available) {
                const QDBusMessage activatable = ask(QStringLiteral("ListActivatableNames"), {});
                available = activatable.type() == QDBusMessage::ReplyMessage && !activatable.arguments().isEmpty() &&
                            activatable.arguments().constFirst().toStringList().contains(secrets);
            }
        }
    }
    QDBusConnection::disconnectFromBus(name);
    return available;
}

void LinuxPermissionProbes::enableAccessibility() {
    accessibilityStatus(true);
}

bool LinuxPermissionProbes::accessibilityEnabled() const {
    return accessibilityStatus(std::nullopt);
}

// Reads org.a11y.Status IsEnabled, first setting it when `enable` is given. A connection of our own
// reads the session bus address now; the shared connections keep the address seen first in the process.
bool LinuxPermissionProbes::accessibilityStatus(std::optional<bool> enable) const {
    const QString name = QStringLiteral("vistrel-permissions");
    bool enabled = false;
    {
        QDBusConnection bus =
            QDBusConnection::connectToBus(qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"), name);
        const auto call = [&](const QString& method) {
            QDBusMessage message = QDBusMessage::createMethodCall(
                QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                QStringLiteral("org.freedesktop.DBus.Properties"), method);
            message << QStringLiteral("org.a11y.Status") << QStringLiteral("IsEnabled");
            if (enable) message << QVariant::fromValue(QDBusVariant(*enable));
            // Never starts an accessibility bus that is not running.
            message.setAutoStartService(false);
            return bus.call(message, QDBus::Block, AtspiElementLocator::kTimeoutMs);
        };
        if (bus.isConnected()) {
            if (enable) call(QStringLiteral("Set"));
            enable.reset();
            const QDBusMessage reply = call(QStringLiteral("Get"));
            if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
                enabled = reply.arguments().constFirst().value<QDBusVariant>().variant().toBool();
        }
    }
    QDBusConnection::disconnectFromBus(name);
    return enabled;
}

bool LinuxPermissionProbes::screenCaptureAvailable() const {
    if (session_ == SessionKind::wayland) return ScreenCastPortal::isAvailable();
    const Connection connection = connect(display_);
    return connection && hasExtension(connection.get(), "Composite") && hasExtension(connection.get(), "MIT-SHM");
}

bool LinuxPermissionProbes::inputMonitoringAvailable() const {
    if (session_ == SessionKind::wayland) return inputDevices() == InputDeviceAccess::readable;
    const Connection connection = connect(display_);
    if (!connection || !hasExtension(connection.get(), "XInputExtension")) return false;
    std::unique_ptr<xcb_input_xi_query_version_reply_t, decltype(&std::free)> version(
        xcb_input_xi_query_version_reply(connection.get(), xcb_input_xi_query_version(connection.get(), 2, 2), nullptr),
        &std::free);
    return version && (version->major_version > 2 || (version->major_version == 2 && version->minor_version >= 2));
}

bool LinuxPermissionProbes::cameraReadable() const {
    const QFileInfoList nodes =
        QDir(deviceFolder_).entryInfoList({QStringLiteral("video*")}, QDir::System | QDir::Files | QDir::Readable);
    for (const QFileInfo& node : nodes)
        if (::access(QFile::encodeName(node.absoluteFilePath()).constData(), R_OK) == 0) return true;
    return false;
}

} // namespace vistrel

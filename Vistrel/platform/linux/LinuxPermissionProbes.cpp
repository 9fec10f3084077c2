#include "Vistrel/platform/linux/LinuxPermissionProbes.h"

#include "Vistrel/platform/linux/atspi/AtspiElementLocator.h"
#include "Vistrel/platform/linux/pulse/PulseMicrophones.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDir>
#include <QFileInfo>

#include <xcb/xcb.h>
#include <xcb/xinput.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <unistd.h>
#include <utility>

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

LinuxPermissionProbes::LinuxPermissionProbes(QString display, QString deviceFolder, QString speechModelFolder)
    : display_(std::move(display)), deviceFolder_(std::move(deviceFolder)),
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
    const Connection connection = connect(display_);
    return connection && hasExtension(connection.get(), "Composite") && hasExtension(connection.get(), "MIT-SHM");
}

bool LinuxPermissionProbes::inputMonitoringAvailable() const {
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

#include "tests/support/ScreenCastPortalStandIn.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusUnixFileDescriptor>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QFile>
#include <QThread>

#include <cstring>
#include <mutex>
#include <stdexcept>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// One stream of the portal's Start answer: a(ua{sv}).
struct CastStream {
    uint node = 0;
    QVariantMap properties;
};
Q_DECLARE_METATYPE(CastStream)

QDBusArgument& operator<<(QDBusArgument& argument, const CastStream& stream) {
    argument.beginStructure();
    argument << stream.node << stream.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, CastStream& stream) {
    argument.beginStructure();
    argument >> stream.node >> stream.properties;
    argument.endStructure();
    return argument;
}

namespace vistrel {
namespace {

const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kConnectionName = QStringLiteral("screencast-stand-in");

} // namespace

class ScreenCastPortalStandIn::Handler : public QDBusVirtualObject {
public:
    Handler(std::uint32_t node, QString pipewireSocket, QStringList tokens)
        : node_(node), socket_(std::move(pipewireSocket)), tokens_(std::move(tokens)) {}

    mutable std::mutex mutex;
    Seen seen;

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        const std::lock_guard lock(mutex);
        const QList<QVariant> arguments = message.arguments();
        if (message.interface() == u"org.freedesktop.DBus.Properties" && message.member() == u"Get" &&
            arguments.value(0).toString() == u"org.freedesktop.portal.ScreenCast") {
            const QString name = arguments.value(1).toString();
            // Monitors and windows; a hidden, drawn-in or separate pointer; the version that keeps
            // sessions.
            const uint value = name == u"AvailableSourceTypes"   ? 3u
                               : name == u"AvailableCursorModes" ? 7u
                                                                 : 4u;
            connection.send(message.createReply(QVariant::fromValue(QDBusVariant(value))));
            return true;
        }
        if (message.interface() == u"org.freedesktop.portal.Session" && message.member() == u"Close") {
            ++seen.sessionsClosed;
            connection.send(message.createReply());
            return true;
        }
        if (message.interface() != u"org.freedesktop.portal.ScreenCast") {
            connection.send(message.createErrorReply(QDBusError::UnknownInterface, QStringLiteral("not here")));
            return true;
        }
        if (message.member() == u"OpenPipeWireRemote") {
            ++seen.remotesOpened;
            connection.send(message.createReply(QVariant::fromValue(openRemote())));
            return true;
        }
        const QVariantMap options = qdbus_cast<QVariantMap>(arguments.last());
        QString sender = message.service().mid(1);
        sender.replace(u'.', u'_');
        const QString request =
            QStringLiteral("%1/request/%2/%3")
                .arg(kPortalPath, sender, options.value(QStringLiteral("handle_token")).toString());
        connection.send(message.createReply(QVariant::fromValue(QDBusObjectPath(request))));
        QVariantMap results;
        if (message.member() == u"CreateSession") {
            results.insert(QStringLiteral("session_handle"),
                           QStringLiteral("%1/session/%2/%3")
                               .arg(kPortalPath, sender,
                                    options.value(QStringLiteral("session_handle_token")).toString()));
        } else if (message.member() == u"SelectSources") {
            seen.selections.push_back(options);
        } else if (message.member() == u"Start") {
            results.insert(QStringLiteral("streams"), QVariant::fromValue(QList<CastStream>{{node_, {}}}));
            if (!tokens_.isEmpty()) results.insert(QStringLiteral("restore_token"), tokens_.takeFirst());
        }
        QDBusMessage response = QDBusMessage::createTargetedSignal(
            message.service(), request, QStringLiteral("org.freedesktop.portal.Request"),
            QStringLiteral("Response"));
        response << 0u << results;
        connection.send(response);
        return true;
    }

private:
    QDBusUnixFileDescriptor openRemote() const {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(socket_);
        std::memcpy(address.sun_path, path.constData(),
                    std::min<std::size_t>(path.size(), sizeof address.sun_path - 1));
        QDBusUnixFileDescriptor descriptor;
        if (fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
            descriptor.setFileDescriptor(fd); // a copy
        if (fd >= 0) ::close(fd);
        return descriptor;
    }

    uint node_;
    QString socket_;
    QStringList tokens_;
};

struct ScreenCastPortalStandIn::Service {
    QDBusConnection connection{QDBusConnection::connectToBus(qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"),
                                                             kConnectionName)};
    QThread thread;
};

ScreenCastPortalStandIn::ScreenCastPortalStandIn(std::uint32_t node, QString pipewireSocket, QStringList tokens)
    : handler_(std::make_unique<Handler>(node, std::move(pipewireSocket), std::move(tokens))),
      service_(std::make_unique<Service>()) {
    qDBusRegisterMetaType<CastStream>();
    qDBusRegisterMetaType<QList<CastStream>>();
    // Registered before it moves: the connection gives it a child of its own here.
    if (!service_->connection.registerVirtualObject(kPortalPath, handler_.get(), QDBusConnection::SubPath))
        throw std::runtime_error("screen-cast stand-in: the portal's path is taken");
    handler_->moveToThread(&service_->thread);
    service_->thread.start();
    if (!service_->connection.registerService(QStringLiteral("org.freedesktop.portal.Desktop"))) {
        stop();
        throw std::runtime_error("screen-cast stand-in: the portal's name is taken");
    }
}

ScreenCastPortalStandIn::~ScreenCastPortalStandIn() { stop(); }

void ScreenCastPortalStandIn::stop() {
    if (!service_) return;
    service_->connection.unregisterObject(kPortalPath);
    QDBusConnection::disconnectFromBus(kConnectionName);
    service_->thread.quit();
    service_->thread.wait();
    service_.reset();
}

ScreenCastPortalStandIn::Seen ScreenCastPortalStandIn::seen() const {
    const std::lock_guard lock(handler_->mutex);
    return handler_->seen;
}

} // namespace vistrel

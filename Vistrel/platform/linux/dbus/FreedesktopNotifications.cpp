#include "Vistrel/platform/linux/dbus/FreedesktopNotifications.h"

#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QVariantMap>

namespace vistrel {

FreedesktopNotifications::FreedesktopNotifications(QDBusConnection bus) : bus_(std::move(bus)) {}

void FreedesktopNotifications::notify(const QString& summary, const QString& body) {
    if (!bus_.isConnected()) return;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    // app name, replaces id, icon, summary, body, actions, hints, timeout (-1: the server's).
    call << QStringLiteral("Vistrel") << uint(0) << QStringLiteral("vistrel") << summary << body << QStringList()
         << QVariantMap() << int(-1);
    // Fire and forget: a missing service only means no notice.
    bus_.asyncCall(call);
}

} // namespace vistrel

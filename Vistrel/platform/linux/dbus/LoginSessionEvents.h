#pragma once

// SystemEvents from the session's D-Bus services: logind's PrepareForSleep (sleep), the session's
// Lock signal and its Active property turning false (the user switched away), and the screen
// saver's ActiveChanged (screen locked or blanked) under its freedesktop, GNOME and KDE names.
// A service that is not there simply reports nothing.

#include "Vistrel/platform/SystemEvents.h"

#include <QDBusConnection>
#include <QStringList>
#include <QVariantMap>

namespace vistrel {

class LoginSessionEvents final : public SystemEvents {
    Q_OBJECT
public:
    // Listens on the given buses (the system bus for logind, the session bus for the screen saver).
    LoginSessionEvents(QDBusConnection systemBus, QDBusConnection sessionBus, QObject* parent = nullptr);
    explicit LoginSessionEvents(QObject* parent = nullptr)
        : LoginSessionEvents(QDBusConnection::systemBus(), QDBusConnection::sessionBus(), parent) {}

private slots:
    void prepareForSleep(bool starting);
    void sessionLocked();
    void sessionPropertiesChanged(const QString& interfaceName, const QVariantMap& changed, const QStringList& invalidated);
    void screenSaverActiveChanged(bool active);
};

} // namespace vistrel

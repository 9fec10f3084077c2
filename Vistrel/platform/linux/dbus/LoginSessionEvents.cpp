#include "Vistrel/platform/linux/dbus/LoginSessionEvents.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>

#include <unistd.h>

namespace vistrel {

namespace {

const QString kLogin = QStringLiteral("org.freedesktop.login1");

// The object path of this process's login session; empty when logind does not answer.
QString sessionPath(QDBusConnection& bus) {
    QDBusMessage call = QDBusMessage::createMethodCall(kLogin, QStringLiteral("/org/freedesktop/login1"),
                                                       QStringLiteral("org.freedesktop.login1.Manager"),
                                                       QStringLiteral("GetSessionByPID"));
    call << quint32(::getpid());
    const QDBusReply<QDBusObjectPath> reply = bus.call(call, QDBus::Block, 2000);
    return reply.isValid() ? reply.value().path() : QString();
}

} // namespace

LoginSessionEvents::LoginSessionEvents(QDBusConnection systemBus, QDBusConnection sessionBus, QObject* parent)
    : SystemEvents(parent) {
    if (systemBus.isConnected()) {
        systemBus.connect(kLogin, QStringLiteral("/org/freedesktop/login1"), QStringLiteral("org.freedesktop.login1.Manager"),
                          QStringLiteral("PrepareForSleep"), this, SLOT(prepareForSleep(bool)));
        if (const QString session = sessionPath(systemBus); !session.isEmpty()) {
            systemBus.connect(kLogin, session, QStringLiteral("org.freedesktop.login1.Session"), QStringLiteral("Lock"), this,
                              SLOT(sessionLocked()));
            systemBus.connect(kLogin, session, QStringLiteral("org.freedesktop.DBus.Properties"),
                              QStringLiteral("PropertiesChanged"), this,
                              SLOT(sessionPropertiesChanged(QString, QVariantMap, QStringList)));
        }
    }
    if (sessionBus.isConnected()) {
        const std::pair<const char*, const char*> screenSavers[] = {
            {"/org/freedesktop/ScreenSaver", "org.freedesktop.ScreenSaver"},
            {"/ScreenSaver", "org.freedesktop.ScreenSaver"},
            {"/org/gnome/ScreenSaver", "org.gnome.ScreenSaver"},
        };
        for (const auto& [path, interfaceName] : screenSavers)
            sessionBus.connect(QString(), QString::fromLatin1(path), QString::fromLatin1(interfaceName),
                               QStringLiteral("ActiveChanged"), this, SLOT(screenSaverActiveChanged(bool)));
    }
}

void LoginSessionEvents::prepareForSleep(bool starting) {
    if (starting) emit happened(Event::sleep);
}

void LoginSessionEvents::sessionLocked() {
    emit happened(Event::screenLock);
}

void LoginSessionEvents::sessionPropertiesChanged(const QString& interfaceName, const QVariantMap& changed,
                                                  const QStringList&) {
    if (interfaceName != QStringLiteral("org.freedesktop.login1.Session")) return;
    const auto active = changed.find(QStringLiteral("Active"));
    if (active != changed.end() && !active->toBool()) emit happened(Event::userSwitch);
}

void LoginSessionEvents::screenSaverActiveChanged(bool active) {
    if (active) emit happened(Event::screenLock);
}

} // namespace vistrel

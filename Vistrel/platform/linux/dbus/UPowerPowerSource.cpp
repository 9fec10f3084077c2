#include "Vistrel/platform/linux/dbus/UPowerPowerSource.h"

#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariant>

#include <optional>

namespace vistrel {

namespace {

// A service that hangs must not hold up the caller for long.
constexpr int kAnswerMilliseconds = 300;

std::optional<QVariant> property(const QDBusConnection& bus, const QString& service, const QString& path,
                                 const QString& interface, const QString& name) {
    if (!bus.isConnected()) return std::nullopt;
    QDBusMessage call = QDBusMessage::createMethodCall(
        service, path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    call << interface << name;
    const QDBusMessage reply = bus.call(call, QDBus::Block, kAnswerMilliseconds);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return std::nullopt;
    return reply.arguments().constFirst().value<QDBusVariant>().variant();
}

} // namespace

UPowerPowerSource::UPowerPowerSource(QDBusConnection systemBus) : bus_(std::move(systemBus)) {}

PowerSource::State UPowerPowerSource::state() const {
    // Newer releases of power-profiles-daemon also answer under UPower's name.
    for (const auto& [service, path] :
         {std::pair{QStringLiteral("net.hadess.PowerProfiles"), QStringLiteral("/net/hadess/PowerProfiles")},
          std::pair{QStringLiteral("org.freedesktop.UPower.PowerProfiles"),
                    QStringLiteral("/org/freedesktop/UPower/PowerProfiles")}}) {
        const std::optional<QVariant> profile =
            property(bus_, service, path, service, QStringLiteral("ActiveProfile"));
        if (!profile) continue;
        if (profile->toString() == QStringLiteral("power-saver")) return State::powerSaver;
        break;
    }
    const std::optional<QVariant> onBattery =
        property(bus_, QStringLiteral("org.freedesktop.UPower"), QStringLiteral("/org/freedesktop/UPower"),
                 QStringLiteral("org.freedesktop.UPower"), QStringLiteral("OnBattery"));
    if (!onBattery || onBattery->typeId() != QMetaType::Bool) return State::unknown;
    return onBattery->toBool() ? State::battery : State::mains;
}

} // namespace vistrel

#include "Vistrel/platform/linux/portal/PortalAccessibilityWatcher.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace vistrel {
namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kAppearance = QStringLiteral("org.freedesktop.appearance");
const QString kGnomeA11y = QStringLiteral("org.gnome.desktop.a11y.interface");
const QString kGnomeInterface = QStringLiteral("org.gnome.desktop.interface");

// The portal's older Read wraps the value in one more variant.
QVariant unwrapped(QVariant value) {
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

} // namespace

PortalAccessibilityWatcher::PortalAccessibilityWatcher(AccessibilityDisplaySettings& flags, QObject* parent)
    : QObject(parent), flags_(flags) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return;
    bus.connect(kService, kPath, kInterface, QStringLiteral("SettingChanged"), this,
                SLOT(settingChanged(QString, QString, QDBusVariant)));
    read(kAppearance, QStringLiteral("contrast"));
    read(kGnomeA11y, QStringLiteral("high-contrast"));
    read(kGnomeInterface, QStringLiteral("enable-animations"));
}

void PortalAccessibilityWatcher::read(const QString& nameSpace, const QString& key) {
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Read"));
    call << nameSpace << key;
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call, 5000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, nameSpace, key] {
        const QDBusPendingReply<QDBusVariant> reply = *watcher;
        if (!reply.isError()) apply(nameSpace, key, reply.value().variant(), flags_);
        watcher->deleteLater();
    });
}

void PortalAccessibilityWatcher::settingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value) {
    apply(nameSpace, key, value.variant(), flags_);
}

void PortalAccessibilityWatcher::apply(const QString& nameSpace, const QString& key, const QVariant& value,
                                       AccessibilityDisplaySettings& flags) {
    const QVariant v = unwrapped(value);
    if (nameSpace == kAppearance && key == QLatin1String("contrast")) {
        if (v.canConvert<uint>()) flags.setIncreaseContrast(v.toUInt() == 1);
    } else if (nameSpace == kGnomeA11y && key == QLatin1String("high-contrast")) {
        if (v.userType() == QMetaType::Bool) flags.setIncreaseContrast(v.toBool());
    } else if (nameSpace == kGnomeInterface && key == QLatin1String("enable-animations")) {
        if (v.userType() == QMetaType::Bool) flags.setReduceMotion(!v.toBool());
    }
}

} // namespace vistrel

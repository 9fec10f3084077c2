#pragma once

// Feeds the desktop's accessibility display settings into the application's from the desktop
// portal's settings (org.freedesktop.portal.Settings on the session bus): the appearance
// contrast and GNOME's high-contrast switch turn on increased contrast, GNOME's animations
// switch turned off means reduced motion. The desktop has no reduce-transparency setting, so
// that flag stays off. Without a session bus or a portal nothing changes. Reads are
// asynchronous, so a slow portal never holds up start-up.

#include "Vistrel/platform/AccessibilityDisplaySettings.h"

#include <QObject>
#include <QDBusVariant>
#include <QVariant>

namespace vistrel {

class PortalAccessibilityWatcher : public QObject {
    Q_OBJECT
public:
    explicit PortalAccessibilityWatcher(AccessibilityDisplaySettings& flags, QObject* parent = nullptr);

    // Applies one portal setting to `flags`; settings it does not know are ignored.
    static void apply(const QString& nameSpace, const QString& key, const QVariant& value, AccessibilityDisplaySettings& flags);

private slots:
    void settingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value);

private:
    void read(const QString& nameSpace, const QString& key);

    AccessibilityDisplaySettings& flags_;
};

} // namespace vistrel

#pragma once

// DesktopNotifications through the session's org.freedesktop.Notifications service. Without the
// service nothing is shown and nothing fails.

#include "Vistrel/platform/DesktopNotifications.h"

#include <QDBusConnection>

namespace vistrel {

class FreedesktopNotifications final : public DesktopNotifications {
public:
    explicit FreedesktopNotifications(QDBusConnection bus = QDBusConnection::sessionBus());

    void notify(const QString& summary, const QString& body) override;

private:
    QDBusConnection bus_;
};

} // namespace vistrel

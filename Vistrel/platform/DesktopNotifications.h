#pragma once

// Shows a short notice in the desktop's notification area. Main thread only.

#include <QString>

namespace vistrel {

class DesktopNotifications {
public:
    virtual ~DesktopNotifications() = default;
    virtual void notify(const QString& summary, const QString& body) = 0;
};

} // namespace vistrel

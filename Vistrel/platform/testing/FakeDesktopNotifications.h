#pragma once

#include "Vistrel/platform/DesktopNotifications.h"

#include <QStringList>

namespace vistrel {

// Records the notices as "summary: body".
class FakeDesktopNotifications final : public DesktopNotifications {
public:
    void notify(const QString& summary, const QString& body) override { shown.append(summary + QStringLiteral(": ") + body); }

    QStringList shown;
};

} // namespace vistrel

#pragma once

#include <QStringList>

class QObject;

namespace vistrel {

// A timeline widget that screen readers and scripts can act on (over AT-SPI): named actions,
// among them QAccessibleActionInterface's increase and decrease, and a spoken value.
class AccessibleTimelineItem {
public:
    virtual ~AccessibleTimelineItem() = default;
    virtual QStringList accessibleActionNames() const = 0;
    virtual void doAccessibleAction(const QString& name) = 0;
    virtual QString accessibleValue() const { return {}; }
};

// Makes Qt's accessibility use the actions of every AccessibleTimelineItem widget; once is enough.
void installTimelineAccessibility();

} // namespace vistrel

#pragma once

#include "Vistrel/design/accessibility/AccessibleHost.h"

namespace vistrel {

// A timeline widget that screen readers and scripts can act on (over AT-SPI): named actions,
// among them QAccessibleActionInterface's increase and decrease, a spoken value and the marks it
// paints as elements of their own.
class AccessibleTimelineItem : public AccessibleHost {
public:
    QAccessible::Role accessibleRole() const override { return QAccessible::Button; }
};

// Makes Qt's accessibility use the actions of every AccessibleTimelineItem widget; once is enough.
void installTimelineAccessibility();

} // namespace vistrel

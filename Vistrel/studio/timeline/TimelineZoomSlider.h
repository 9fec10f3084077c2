#pragma once

#include "Vistrel/design/accessibility/AccessibleHost.h"

#include <QSlider>

namespace vistrel {

// The timeline's zoom slider, its value in whole points a second: a screen reader hears the value with
// its unit ("41 points a second"), and steps it with the slider's own increase and decrease.
class TimelineZoomSlider : public QSlider, public AccessibleHost {
    Q_OBJECT

public:
    explicit TimelineZoomSlider(QWidget* parent = nullptr);

    QAccessible::Role accessibleRole() const override { return QAccessible::Slider; }
    QString accessibleValue() const override;
    std::optional<Range> accessibleRange() const override;
    QStringList accessibleActionNames() const override;
    void doAccessibleAction(const QString& name) override;
};

} // namespace vistrel

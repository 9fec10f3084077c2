#include "Vistrel/studio/timeline/TimelineZoomSlider.h"

#include <QAccessibleActionInterface>

namespace vistrel {

TimelineZoomSlider::TimelineZoomSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    // Before anything asks for the slider's interface, which is made once.
    AccessibleHosts::install();
}

QString TimelineZoomSlider::accessibleValue() const {
    return tr("%n points a second", nullptr, value());
}

std::optional<AccessibleHost::Range> TimelineZoomSlider::accessibleRange() const {
    return Range{double(value()), double(minimum()), double(maximum()), double(singleStep())};
}

QStringList TimelineZoomSlider::accessibleActionNames() const {
    return {QAccessibleActionInterface::increaseAction(), QAccessibleActionInterface::decreaseAction()};
}

void TimelineZoomSlider::doAccessibleAction(const QString& name) {
    // As a key press would: the value moves and the timeline hears of it.
    if (name == QAccessibleActionInterface::increaseAction()) triggerAction(SliderSingleStepAdd);
    else if (name == QAccessibleActionInterface::decreaseAction()) triggerAction(SliderSingleStepSub);
}

} // namespace vistrel

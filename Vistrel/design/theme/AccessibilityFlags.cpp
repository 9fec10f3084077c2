#include "Vistrel/design/theme/AccessibilityFlags.h"

namespace vistrel {

AccessibilityFlags& AccessibilityFlags::shared() {
    static AccessibilityFlags* const instance = new AccessibilityFlags;
    return *instance;
}

void AccessibilityFlags::setIncreaseContrast(bool on) {
    if (increaseContrast_ == on) return;
    increaseContrast_ = on;
    emit changed();
}

void AccessibilityFlags::setReduceTransparency(bool on) {
    if (reduceTransparency_ == on) return;
    reduceTransparency_ = on;
    emit changed();
}

void AccessibilityFlags::setReduceMotion(bool on) {
    if (reduceMotion_ == on) return;
    reduceMotion_ = on;
    emit changed();
}

} // namespace vistrel

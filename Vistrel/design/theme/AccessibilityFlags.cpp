#include "Vistrel/design/theme/AccessibilityFlags.h"

namespace vistrel {

AccessibilityFlags& AccessibilityFlags::shared() {
    static AccessibilityFlags* const instance = new AccessibilityFlags;
    return *instance;
}

void AccessibilityFlags::setIncreaseContrast(bool on) {
    if (m_increaseContrast == on) return;
    m_increaseContrast = on;
    emit changed();
}

void AccessibilityFlags::setReduceTransparency(bool on) {
    if (m_reduceTransparency == on) return;
    m_reduceTransparency = on;
    emit changed();
}

void AccessibilityFlags::setReduceMotion(bool on) {
    if (m_reduceMotion == on) return;
    m_reduceMotion = on;
    emit changed();
}

} // namespace vistrel

#pragma once

// The desktop's accessibility display settings that change how the kit draws: stronger
// contrast, opaque instead of translucent surfaces, and still instead of moving art. A desktop
// watcher writes them at start-up and on every change; unknown settings stay off.

#include "Vistrel/platform/AccessibilityDisplaySettings.h"

#include <QObject>

namespace vistrel {

class AccessibilityFlags : public QObject, public AccessibilityDisplaySettings {
    Q_OBJECT
public:
    using QObject::QObject;

    // The process's flags, made on first use; main thread only.
    static AccessibilityFlags& shared();

    bool increaseContrast() const { return m_increaseContrast; }
    bool reduceTransparency() const { return m_reduceTransparency; }
    bool reduceMotion() const { return m_reduceMotion; }

    // Each setter signals only a real change.
    void setIncreaseContrast(bool on) override;
    void setReduceTransparency(bool on);
    void setReduceMotion(bool on) override;

signals:
    void changed();

private:
    bool m_increaseContrast = false;
    bool m_reduceTransparency = false;
    bool m_reduceMotion = false;
};

} // namespace vistrel

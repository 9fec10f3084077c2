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

    bool increaseContrast() const { return increaseContrast_; }
    bool reduceTransparency() const { return reduceTransparency_; }
    bool reduceMotion() const { return reduceMotion_; }

    // Each setter signals only a real change.
    void setIncreaseContrast(bool on) override;
    void setReduceTransparency(bool on);
    void setReduceMotion(bool on) override;

signals:
    void changed();

private:
    bool increaseContrast_ = false;
    bool reduceTransparency_ = false;
    bool reduceMotion_ = false;
};

} // namespace vistrel

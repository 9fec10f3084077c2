#pragma once

// One screen's layer of the target lock: the screen dimmed, the hovered window framed by the
// lock reticle with its application's name, and, on the screen under the pointer, the banner
// "TARGET LOCK", the prompt and the Esc key to cancel.

#include "Vistrel/recording/hud/TargetLock.h"

namespace vistrel {

class TargetLockLayer : public FloatingPanel {
    Q_OBJECT
public:
    TargetLockLayer(TargetLock& lock, QWidget* parent = nullptr);

    const TargetLock& lock() const { return lock_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void paintReticle(QPainter& painter, const TargetLock::Target& target);
    void paintBanner(QPainter& painter);

    TargetLock& lock_;
};

} // namespace vistrel

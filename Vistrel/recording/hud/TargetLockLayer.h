#pragma once

// One screen's layer of the target lock: the screen dimmed (never blacked out: without a
// compositor the layer draws a picture of the screen under its dim), the hovered window framed by
// the lock reticle with its application's name, and, on the screen under the pointer, the banner
// "TARGET LOCK", the prompt and the Esc key to cancel.

#include "Vistrel/recording/hud/TargetLock.h"

#include <QImage>

namespace vistrel {

class TargetLockLayer : public FloatingPanel {
    Q_OBJECT
public:
    // `backdrop`: the screen as it was, drawn under the dim where no compositor shows it; null
    // where one does.
    TargetLockLayer(TargetLock& lock, QImage backdrop, QWidget* parent = nullptr);

    const TargetLock& lock() const { return lock_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void paintReticle(QPainter& painter, const TargetLock::Target& target);
    void paintBanner(QPainter& painter);

    TargetLock& lock_;
    QImage backdrop_;
};

} // namespace vistrel

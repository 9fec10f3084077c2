#pragma once

// The round record button: the ring assembly with the centre disc and a label, glowing in the
// accent while the pointer is over it. It only reports clicks; what they do is the caller's.

#include "Vistrel/design/art/ArtLayers.h"

#include <QAbstractButton>
#include <QImage>
#include <QTimer>

namespace vistrel {

class AnimationClock;

class VReactorButton : public QAbstractButton {
    Q_OBJECT
public:
    VReactorButton(double side, const QString& label, QWidget* parent = nullptr);

    void setRunning(bool running);
    void setClock(AnimationClock* clock);
    bool isHovered() const { return hover_; }
    // Whether its rings are moving: running, and motion not reduced.
    bool isMoving() const { return frames_.isActive(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    bool event(QEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    void schedule();
    // The rings' time: the clock's less the spans they stood still for.
    double seconds() const;
    // The centre disc with its label and glows, drawn once for the size, theme, hover and
    // label: its soft shadows cost more than all the rest.
    const QImage& core(const QRectF& frame);

    double side_;
    bool running_ = true;
    bool hover_ = false;
    AnimationClock* clock_;
    double stoppedAt_; // the clock's time when the rings last stopped
    double shift_ = 0;
    QTimer frames_;
    QImage core_;
    bool coreHover_ = false;
    QString coreLabel_;
    IdleRingLayers rings_;
};

} // namespace vistrel

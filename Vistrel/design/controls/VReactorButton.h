#pragma once

// The round record button: the ring assembly with the centre disc and a label, glowing in the
// accent while the pointer is over it. It only reports clicks; what they do is the caller's.

#include <QAbstractButton>
#include <QImage>
#include <QTimer>

#include <array>
#include <functional>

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
    // What stands still between frames, drawn once for the size and theme: the rings' still
    // parts at full strength, and the centre disc with its label and glows (for the hover and
    // label too), whose soft shadows cost more than all the rest.
    QImage layer(const std::function<void(QPainter&)>& paint) const;
    bool fits(const QImage& image) const;
    const QImage& core(const QRectF& frame);
    void makeStillRings(const QRectF& square);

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
    std::array<QImage, 3> stillRings_; // by ReactorArt::IdleRingPart
};

} // namespace vistrel

#pragma once

// The record button's ring assembly as a widget: it breathes at 20 frames a second when idle,
// redraws every frame while hovered or busy, and stands still (time 0) with reduced motion or
// when not running. `boot` scales and fades it in. Hidden from assistive technologies: the
// button hosting it carries the name.

#include "Vistrel/design/art/ArtLayers.h"
#include "Vistrel/design/art/ReactorArt.h"

#include <QTimer>
#include <QWidget>

#include <functional>

namespace vistrel {

class AnimationClock;

class ArcReactor : public QWidget {
    Q_OBJECT
public:
    explicit ArcReactor(double side = 250, QWidget* parent = nullptr);

    void setPhase(ReactorPhase phase);
    // The charge 0...1 at a clock time, asked once per frame while preparing or counting down.
    void setCharge(std::function<double(double)> charge);
    void setHover(bool hover);
    void setRunning(bool running);
    void setBoot(double boot);
    void setClock(AnimationClock* clock);

    ReactorPhase phase() const { return phase_; }
    // The time the art is drawn at: 0 with reduced motion.
    double artTime() const;
    // The redraw interval in milliseconds, or none when the art stands still.
    std::optional<int> frameInterval() const;

    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void schedule();

    double side_;
    ReactorPhase phase_ = ReactorPhase::idle;
    std::function<double(double)> charge_;
    bool hover_ = false;
    bool running_ = true;
    double boot_ = 1;
    AnimationClock* clock_;
    QTimer frames_;
    IdleRingLayers idleRings_;
};

} // namespace vistrel

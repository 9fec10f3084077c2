#pragma once

// The small pulsing record dot (red while recording, the accent while paused) of compact
// places such as the recording pill. It breathes once every 1.2 s at up to 30 frames a second,
// and rests when paused or with reduced motion.

#include <QTimer>
#include <QWidget>

namespace vistrel {

class AnimationClock;

class MiniReactor : public QWidget {
    Q_OBJECT
public:
    // Room around the 36-point dot for its glow.
    static constexpr int kGlowMargin = 12;

    explicit MiniReactor(QWidget* parent = nullptr);

    void setPaused(bool paused);
    bool isPaused() const { return paused_; }
    void setClock(AnimationClock* clock);
    double breath() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void schedule();

    bool paused_ = false;
    AnimationClock* clock_;
    QTimer frames_;
};

} // namespace vistrel

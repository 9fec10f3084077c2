#pragma once

// The round record button: the ring assembly with the centre disc and a label, glowing in the
// accent while the pointer is over it. It only reports clicks; what they do is the caller's.

#include <QAbstractButton>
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

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    bool event(QEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    void schedule();

    double side_;
    bool running_ = true;
    bool hover_ = false;
    AnimationClock* clock_;
    QTimer frames_;
};

} // namespace vistrel

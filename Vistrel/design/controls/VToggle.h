#pragma once

// The kit's switch: a 32 by 19 capsule whose knob sits right (violet) when on and left when
// off, with an optional label before it. Assistive technologies see an ordinary check box; the
// title is its accessible name and tooltip. The knob slides over 0.15 s on the injected clock,
// or jumps with reduced motion.

#include <QAbstractButton>
#include <QTimer>

namespace vistrel {

class AnimationClock;

class VToggle : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr double kTrackWidth = 32;
    static constexpr double kTrackHeight = 19;
    static constexpr double kSlideSeconds = 0.15;

    // `showsLabel` false draws the switch alone (the title is then only its name and tooltip).
    explicit VToggle(const QString& title, bool showsLabel = false, QWidget* parent = nullptr);

    void setClock(AnimationClock* clock);
    // 0 (off) to 1 (on): where the knob is drawn now.
    double knobPosition() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void nextCheckState() override;

private:
    bool m_showsLabel;
    AnimationClock* m_clock;
    double m_slideStart = -1;
    QTimer m_frames;
};

// Lets assistive technologies see VToggle as a check box; installed once by the first toggle.
void installToggleAccessibility();

} // namespace vistrel

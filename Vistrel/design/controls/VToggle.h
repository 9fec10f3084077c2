#pragma once

// The kit's switch: a 32 by 19 capsule filled with the accent and its knob at the right when on,
// and at the left when off. The title is drawn before it, or not at all, or as a settings row:
// the title (elided when narrow), a flexible gap and the switch at the far end, where only the
// switch takes clicks. Assistive technologies see an ordinary check box; the title is its
// accessible name, and its tooltip unless a help text is given. The knob slides over 0.15 s on
// the injected clock, or jumps with reduced motion.

#include <QAbstractButton>
#include <QTimer>

#include <optional>

namespace vistrel {

class AnimationClock;

class VToggle : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr double kTrackWidth = 32;
    static constexpr double kTrackHeight = 19;
    static constexpr double kSlideSeconds = 0.15;

    enum class Label { hidden, shown, row };
    struct Options {
        // `hidden` draws the switch alone (the title is then only its name and tooltip).
        Label label = Label::hidden;
        // The tooltip instead of the title.
        std::optional<QString> help;
    };

    // The switch alone.
    explicit VToggle(const QString& title, QWidget* parent = nullptr);
    VToggle(const QString& title, const Options& options, QWidget* parent = nullptr);

    void setClock(AnimationClock* clock);
    // 0 (off) to 1 (on): where the knob is drawn now.
    double knobPosition() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    bool hitButton(const QPoint& pos) const override;
    void paintEvent(QPaintEvent* event) override;
    void nextCheckState() override;

private:
    QRectF trackRect() const;

    Options options_;
    AnimationClock* clock_;
    double slideStart_ = -1;
    QTimer frames_;
};

// Lets assistive technologies see VToggle as a check box; installed once by the first toggle.
void installToggleAccessibility();

} // namespace vistrel

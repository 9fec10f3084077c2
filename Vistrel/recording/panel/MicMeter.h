#pragma once

// The live level of the microphone under test: a waveform icon, a bar that fills with the level
// (green, orange above 0.6, red above 0.85) and a caption that says whether sound arrives. Level
// changes slide over 80 ms, or jump with reduced motion.

#include <QColor>
#include <QVariantAnimation>
#include <QWidget>

namespace vistrel {

class MicMeter : public QWidget {
    Q_OBJECT
public:
    static constexpr double kHearingAbove = 0.05;
    static constexpr double kOrangeAbove = 0.6;
    static constexpr double kRedAbove = 0.85;
    static constexpr int kAnimationMs = 80;
    static constexpr int kCaptionWidth = 74;
    static constexpr int kIconWidth = 16;
    static constexpr int kSpacing = 6;
    static constexpr int kBarHeight = 6;

    enum class Tone { green, orange, red };
    static bool hearing(double level) { return level > kHearingAbove; }
    static Tone tone(double level);
    static QColor color(Tone tone);
    // "Hearing you" or "Speak to test".
    static QString caption(double level);

    explicit MicMeter(QWidget* parent = nullptr);

    double level() const { return level_; }
    void setLevel(double level);
    // The fraction of the track drawn filled right now (follows the level, animated).
    double shownLevel() const { return shown_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double level_ = 0;
    double shown_ = 0;
    QVariantAnimation slide_;
};

} // namespace vistrel

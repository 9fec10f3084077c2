#pragma once

// The record button's centre disc as a widget: the 94-point disc centred in the widget, with
// the next action's word, a countdown number (which wins) or a caller's label.

#include "Vistrel/design/art/ReactorArt.h"

#include <QImage>
#include <QWidget>

namespace vistrel {

class ReactorCore : public QWidget {
    Q_OBJECT
public:
    explicit ReactorCore(QWidget* parent = nullptr);

    void setPhase(ReactorPhase phase);
    void setCountdown(std::optional<int> countdown);
    void setHover(bool hover);
    void setLabel(std::optional<QString> label);

    // Room around the disc for its glow.
    static constexpr int kGlowMargin = 18;
    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // What it shows has changed: drawn anew at the next paint.
    void redraw();

    ReactorPhase phase_ = ReactorPhase::idle;
    std::optional<int> countdown_;
    bool hover_ = false;
    std::optional<QString> label_;
    QImage drawn_;
};

} // namespace vistrel

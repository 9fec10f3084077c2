#pragma once

#include <QWidget>

namespace vistrel {

// The playhead line and its knob, as a layer over the ruler and lanes that lets the pointer
// through. Moving it repaints only the strips it leaves and enters.
class PlayheadLayer final : public QWidget {
public:
    explicit PlayheadLayer(QWidget* parent = nullptr);

    double x() const { return x_; }
    void setX(double x);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect strip(double x) const;

    double x_ = 0;
};

} // namespace vistrel

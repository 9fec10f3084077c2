#pragma once

// The microphone level as a 270-degree gauge, open at the bottom and filling clockwise from
// the lower left: the accent up to 0.85, coral above.

#include <QWidget>

namespace vistrel {

class LevelArc : public QWidget {
    Q_OBJECT
public:
    explicit LevelArc(QWidget* parent = nullptr);

    double level() const { return level_; }
    void setLevel(double level);

    QSize sizeHint() const override { return {34, 34}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double level_ = 0;
};

} // namespace vistrel

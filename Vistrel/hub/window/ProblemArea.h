#pragma once

#include <QWidget>

namespace vistrel {

// The plate of a card that cannot show its item: gold-tinted, with rounded corners, as high as
// the card's picture would be.
class ProblemArea : public QWidget {
public:
    ProblemArea(int height, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace vistrel

#pragma once

// The countdown badge: a dark disc with a ring in the theme's colours and the seconds left in
// large white digits, drawn 10 in from the edges of its square.

#include <QWidget>

class QPainter;

namespace vistrel {

struct ResolvedTheme;

class CountdownView : public QWidget {
    Q_OBJECT
public:
    static constexpr double kPadding = 10;
    static constexpr double kRingWidth = 6;

    explicit CountdownView(int number, QWidget* parent = nullptr);

    int number() const { return number_; }
    static void paint(QPainter& painter, const QRectF& bounds, int number, const ResolvedTheme& theme);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int number_;
};

} // namespace vistrel

#pragma once

// A video background shown as a swatch filling the widget: a colour, a gradient at its angle,
// an image file's thumbnail (a picture placeholder until it is ready or when it cannot be
// read), a built-in wallpaper's thumbnail (WallpaperThumb; the first wallpaper for an unknown id), or
// black for none.

#include "VistrelCore/look/Background.h"

#include <QWidget>

namespace vistrel {

class BackgroundSwatch : public QWidget {
    Q_OBJECT
public:
    explicit BackgroundSwatch(const Background& background = Background::none(), QWidget* parent = nullptr);

    const Background& background() const { return background_; }
    void setBackground(const Background& background);

    // The unit-square start and end points of a gradient at `angleDegrees` (0 runs from bottom
    // to top, 90 from left to right).
    static std::pair<QPointF, QPointF> gradientPoints(double angleDegrees);

    // Paints `background` into `rect`.
    static void paint(QPainter& painter, const QRectF& rect, const Background& background, const QWidget* themed);

    QSize sizeHint() const override { return {64, 40}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Background background_;
};

} // namespace vistrel

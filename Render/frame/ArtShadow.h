#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QTransform>

#include <functional>

namespace vistrel {

// A soft shadow cast by drawn art. Offset and blur are in bitmap pixels (y downwards) and do
// not follow the drawing's own transform.
struct ArtShadow {
    QPointF offset;
    double blur = 0; // the spread of the shadow's edge; a Gaussian of sigma blur / 2
    QColor color;
};

// Runs `draw` on a layer the size of `target` (with `transform` and antialiasing), then paints the layer's
// shadow and the layer itself onto `target`. Everything drawn in one call casts one shadow together.
void paintWithShadow(QImage& target, const QTransform& transform, const ArtShadow& shadow,
                     const std::function<void(QPainter&)>& draw);

} // namespace vistrel

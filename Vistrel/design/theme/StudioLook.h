#pragma once

// The drawing conventions every Studio control shares: palette colours of the widget's theme,
// themed corner radii, density-scaled lengths and rounded faces whose border lies inside the
// shape's edge, so a border never enlarges a control.

#include "Vistrel/design/theme/VColor.h"

#include <QColor>
#include <QRectF>

class QPainter;
class QWidget;

namespace vistrel::StudioLook {

QColor color(const QWidget* widget, const VColor& color);
// The themed radius of `nominal` for the widget's theme.
double radius(const QWidget* widget, double nominal);
// `nominal` scaled for the widget's theme density (0.85 in compact, rounded).
int densityScaled(const QWidget* widget, double nominal);

// A rounded rectangle filled with `fill`, then bordered inside its edge with `border` at
// `borderWidth` (no border when the width is 0).
void face(QPainter& painter, const QRectF& rect, double radius, const QColor& fill, const QColor& border,
          double borderWidth);

} // namespace vistrel::StudioLook

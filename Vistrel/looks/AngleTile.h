#pragma once

#include "VistrelCore/look/AnglePosition.h"

#include <QRectF>

class QPainter;

namespace vistrel {

struct ResolvedTheme;

// The small picture of one camera position: a screen-shaped card tilted in 3-D the way that
// position tilts the video. Used by the angle pad and as a badge on zoom blocks.
namespace AngleTile {

enum class Highlight { off, on };

// Draws the tile for `position` centred in `box`, `size` wide and high, the outer rows and
// columns tilted by `degrees`.
void paint(QPainter& painter, const QRectF& box, AnglePosition position, QSizeF size, Highlight highlight,
           double degrees, const ResolvedTheme& theme);
// The tile's corner radius: 18 % of its height, at least 2 points.
double cornerRadius(QSizeF size);

} // namespace AngleTile

} // namespace vistrel

#pragma once

#include <QPointF>
#include <QRect>
#include <QRectF>

#include <optional>
#include <vector>

namespace vistrel {

// Screen geometry of a shot being taken: selections and windows in global points, displays with
// their own pixel scale.
namespace ShotGeometry {

enum class Corner { topLeft, topRight, bottomLeft, bottomRight };

// The smallest window or element a pointer can pick, in points a side.
inline constexpr double kLeastPickableSide = 8;
// How much of a pickable frame must lie on the display.
inline constexpr double kLeastOnDisplay = 0.6;

// The part of `selection` inside `display`, made display-local, multiplied by `scale` and made
// whole pixels within the display's pixel size; none when they do not meet or the scale is not a
// positive number.
std::optional<QRect> pixelRect(const QRectF& selection, const QRectF& display, double scale);

// A pixel rectangle in points; unchanged when the scale is not a positive number.
QRectF pointRect(const QRect& pixels, double scale);

// The index of the display with the largest overlap with `rect`; none when none overlaps.
std::optional<int> displayIndex(const QRectF& rect, const std::vector<QRectF>& displays);

// Whether `frame` is finite, at least 8 by 8 points, holds `pointer` and lies at least 60 % on
// `display`.
bool isPickable(const QRectF& frame, QPointF pointer, const QRectF& display);

} // namespace ShotGeometry
} // namespace vistrel

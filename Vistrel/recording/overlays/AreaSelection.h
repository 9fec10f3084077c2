#pragma once

// The rules of dragging out an area to record on one screen's selection layer. View coordinates
// have their origin at the top left of the layer (which covers the whole screen), y downward.

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QString>

#include <optional>

namespace vistrel::AreaSelection {

// A press that moves less than this is a click, not a drag.
inline constexpr double kMinimumDragDistance = 2;
// An answer must be wider and taller than this.
inline constexpr double kMinimumSide = 40;
// The size label sits this far above the selection.
inline constexpr double kLabelRise = 24;

// The rectangle spanned by two corners, whichever way the drag went.
QRectF spanned(const QPointF& start, const QPointF& current);

// The answer of a finished drag: the selection clipped to the layer (a drag may leave the
// screen, and nothing outside it can be recorded), when what is left is wider and taller than
// 40 points; none otherwise, and the user drags again.
std::optional<QRectF> accepted(const QRectF& selection, const QSizeF& layerSize);

// A layer rectangle in desktop coordinates (origin at the top left of the whole desktop, the
// coordinates the recorder's area targets use), given the geometry of the layer's screen.
QRectF toDesktop(const QRectF& rect, const QRect& screenGeometry);

// "640 × 480": the sides truncated to whole points.
QString sizeText(const QRectF& selection);
// The size label's top left: above the selection, held at the top of the layer.
QPointF labelOrigin(const QRectF& selection);

} // namespace vistrel::AreaSelection

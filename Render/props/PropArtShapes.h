#pragma once

// Shapes and strokes of prop art: filled and outlined rounded shapes, a radial gradient, point
// runs along lines and curves, the hand-drawn wobble and the progressive stroking that draws a
// prop on. All in the art's y-down space; angles grow clockwise on screen.

#include "Render/props/PropCanvas.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>
#include <utility>
#include <vector>

namespace vistrel::PropArt {

using Polyline = std::vector<QPointF>;
// Pieces joined end to end into one polyline before drawing.
using Stroke = std::vector<Polyline>;
using StrokeSet = std::vector<Stroke>;
using GradientStops = std::vector<std::pair<QColor, double>>;

// A fully rounded shape filling `rect`; with a stroke colour it is inset by half the line width
// so that the stroke stays inside the rectangle.
void drawCapsule(PropCanvas& canvas, const QRectF& rect, const QColor& fill, const std::optional<QColor>& stroke,
                 double lineWidth);
// A rounded rectangle, filled and/or stroked; the radius is capped at half of either side.
void drawRoundedRect(PropCanvas& canvas, const QRectF& rect, const std::optional<QColor>& fill,
                     const std::optional<QColor>& stroke, double radius, double lineWidth);
QPainterPath roundedRectPath(const QRectF& rect, double radius);
QPainterPath ellipsePath(const QRectF& rect);
// The outline of a rounded rectangle as 41 points, clockwise from the top edge's left end and
// back to it (every corner arc in 9 points, also for a radius of 0).
Polyline roundedRectOutline(const QRectF& rect, double radius);
// A radial gradient from the rectangle's centre out to half its shorter side, nothing beyond.
void fillRadialGradient(PropCanvas& canvas, const GradientStops& stops, const QRectF& rect);

// count + 1 evenly spaced points from `from` to `to`.
Polyline linePoints(int count, QPointF from, QPointF to);
// The cubic Bezier curve sampled at 49 evenly spaced parameters.
Polyline cubicPoints(QPointF from, QPointF control1, QPointF control2, QPointF to);
// For each index i of first...last, the quadratic curve from points[i] through controls[i] to
// points[i + 1] in 25 points; indexes without their points are skipped.
std::vector<Polyline> quadraticPolylines(const Polyline& points, const Polyline& controls, int first, int last);

// The polyline moved sideways by a wave along its length, `amount` pixels at most, that tapers
// to nothing over the first and last six points. The same seed gives the same wobble.
Polyline roughen(const Polyline& points, int seed, double amount);

// Strokes the first `drawn` of the polylines' joint length, in order: a polyline is begun only
// once all before it are complete.
void strokeDrawn(PropCanvas& canvas, const std::vector<Polyline>& polylines, const QColor& color, double lineWidth,
                 double drawn);

// How a stroke set in a design space is laid into a rectangle.
struct StrokeStyle {
    QSizeF designSize;
    bool stretch = false; // map each axis on its own (line width in pixels), else fit and centre (design units)
    QColor color;
    double lineWidth = 1;
    double drawn = 1;
    double wobble = 0;
    int seed = 0; // stroke i wobbles with seed × 31 + i
};

void drawStrokes(PropCanvas& canvas, const StrokeSet& strokes, const QRectF& rect, const StrokeStyle& style);

} // namespace vistrel::PropArt

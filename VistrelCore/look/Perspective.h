#pragma once

// Draws a Tilt by turning the flat screen layer in space and viewing it through a pinhole
// camera. Coordinates are in the caller's units with the y axis pointing UP: the top edge of a
// rectangle is its largest y. A QRectF here is read only as the span of its x and y values,
// never through top()/bottom(), which assume y pointing down.

#include "VistrelCore/look/Tilt.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <array>
#include <optional>

namespace vistrel::Perspective {

// The camera stands this many times the layer's larger side away from it.
inline constexpr double kCameraDistanceFactor = 1.6;
// A projected point never comes nearer to the camera than this fraction of its distance.
inline constexpr double kNearestDepthFraction = 0.05;
// Pitch and yaw are limited to this many degrees when projecting.
inline constexpr double kTiltLimitDegrees = 40;

// The four projected corners of a rectangle.
struct Quad {
    QPointF topLeft;
    QPointF topRight;
    QPointF bottomRight;
    QPointF bottomLeft;

    std::array<QPointF, 4> points() const { return {topLeft, topRight, bottomRight, bottomLeft}; }
    // The smallest axis-aligned rectangle holding the corners (x and y at their minimum).
    QRectF bounds() const;
    // Shoelace area over the corners in field order, as a magnitude.
    double area() const;
    // Whether the quad can be drawn: finite corners, turning the same way at every corner
    // without a straight or folded angle, and an area above one square unit.
    bool isConvex() const;
    // Every corner c becomes p + (c - p) * factor.
    Quad scaled(double factor, QPointF around) const;
    Quad offsetBy(double dx, double dy) const;

    // Exact, unlike QPointF's fuzzy comparison.
    bool operator==(const Quad& other) const;
};

// 1.6 times the larger side of `size`, and at least 1.6.
double cameraDistance(QSizeF size);

// Where `point` of the flat layer lands once the layer is tilted about `centre`. The centre
// maps to itself; a zero tilt changes nothing.
QPointF project(const Tilt& tilt, QPointF point, QPointF centre, double distance);

// The flat point that projects onto `point` of the tilted picture, or nothing when there is
// none (a singular system, or a point that would lie behind the camera). Used for hit-testing.
std::optional<QPointF> unproject(const Tilt& tilt, QPointF point, QPointF centre, double distance);

// The projected corners of `rect`; topLeft comes from (min x, max y).
Quad quad(const QRectF& rect, QPointF centre, const Tilt& tilt, double distance);

} // namespace vistrel::Perspective

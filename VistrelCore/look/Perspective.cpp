#include "VistrelCore/look/Perspective.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vistrel::Perspective {
namespace {

constexpr double kSingularDeterminant = 1e-9;
constexpr double kDegenerateCross = 1e-6;
constexpr double kMinUsableArea = 1;

struct Rotation {
    double sinPitch, cosPitch, sinYaw, cosYaw;

    explicit Rotation(const Tilt& tilt) {
        const Tilt limited = tilt.clamped(kTiltLimitDegrees);
        const double pitch = limited.pitch * std::numbers::pi / 180;
        const double yaw = limited.yaw * std::numbers::pi / 180;
        sinPitch = std::sin(pitch);
        cosPitch = std::cos(pitch);
        sinYaw = std::sin(yaw);
        cosYaw = std::cos(yaw);
    }
};

bool isFinite(QPointF p) {
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

} // namespace

double cameraDistance(QSizeF size) {
    return kCameraDistanceFactor * std::max({size.width(), size.height(), 1.0});
}

QPointF project(const Tilt& tilt, QPointF point, QPointF centre, double distance) {
    const Rotation r(tilt);
    const double dx = point.x() - centre.x();
    const double dy = point.y() - centre.y();
    const double x = dx * r.cosYaw;
    const double y = dy * r.cosPitch + dx * r.sinYaw * r.sinPitch;
    const double z = dy * r.sinPitch - dx * r.sinYaw * r.cosPitch;
    const double depth = std::max(distance + z, kNearestDepthFraction * distance);
    const double scale = distance / depth;
    return {centre.x() + x * scale, centre.y() + y * scale};
}

std::optional<QPointF> unproject(const Tilt& tilt, QPointF point, QPointF centre, double distance) {
    const Rotation r(tilt);
    const double u = point.x() - centre.x();
    const double v = point.y() - centre.y();
    const double d = distance;

    // The projection of (dx, dy) equals (u, v), without the near-depth floor, as two linear
    // equations in dx and dy.
    const double a11 = d * r.cosYaw + u * r.sinYaw * r.cosPitch;
    const double a12 = -u * r.sinPitch;
    const double a21 = d * r.sinYaw * r.sinPitch + v * r.sinYaw * r.cosPitch;
    const double a22 = d * r.cosPitch - v * r.sinPitch;
    const double b1 = u * d;
    const double b2 = v * d;

    const double determinant = a11 * a22 - a12 * a21;
    if (!(std::fabs(determinant) > kSingularDeterminant)) return std::nullopt;
    const double dx = (b1 * a22 - a12 * b2) / determinant;
    const double dy = (a11 * b2 - a21 * b1) / determinant;
    if (!std::isfinite(dx) || !std::isfinite(dy)) return std::nullopt;
    const bool inFrontOfCamera = d + dy * r.sinPitch - dx * r.sinYaw * r.cosPitch > 0;
    if (!inFrontOfCamera) return std::nullopt;
    return QPointF(centre.x() + dx, centre.y() + dy);
}

Quad quad(const QRectF& rect, QPointF centre, const Tilt& tilt, double distance) {
    const double minX = std::min(rect.x(), rect.x() + rect.width());
    const double maxX = std::max(rect.x(), rect.x() + rect.width());
    const double minY = std::min(rect.y(), rect.y() + rect.height());
    const double maxY = std::max(rect.y(), rect.y() + rect.height());
    const auto corner = [&](double x, double y) { return project(tilt, {x, y}, centre, distance); };
    return {corner(minX, maxY), corner(maxX, maxY), corner(maxX, minY), corner(minX, minY)};
}

QRectF Quad::bounds() const {
    const auto corners = points();
    double minX = corners[0].x(), maxX = minX, minY = corners[0].y(), maxY = minY;
    for (const QPointF& c : corners) {
        minX = std::min(minX, c.x());
        maxX = std::max(maxX, c.x());
        minY = std::min(minY, c.y());
        maxY = std::max(maxY, c.y());
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

double Quad::area() const {
    const auto corners = points();
    double twiceArea = 0;
    for (size_t i = 0; i < corners.size(); ++i) {
        const QPointF& a = corners[i];
        const QPointF& b = corners[(i + 1) % corners.size()];
        twiceArea += a.x() * b.y() - b.x() * a.y();
    }
    return std::fabs(twiceArea) / 2;
}

bool Quad::isConvex() const {
    const auto corners = points();
    if (!std::all_of(corners.begin(), corners.end(), isFinite)) return false;
    double firstSign = 0;
    for (size_t i = 0; i < corners.size(); ++i) {
        const QPointF& a = corners[i];
        const QPointF& b = corners[(i + 1) % 4];
        const QPointF& c = corners[(i + 2) % 4];
        const double cross = (b.x() - a.x()) * (c.y() - b.y()) - (b.y() - a.y()) * (c.x() - b.x());
        if (std::fabs(cross) < kDegenerateCross) return false;
        const double sign = cross > 0 ? 1 : -1;
        if (firstSign == 0)
            firstSign = sign;
        else if (sign != firstSign)
            return false;
    }
    return area() > kMinUsableArea;
}

Quad Quad::scaled(double factor, QPointF around) const {
    const auto scale = [&](QPointF c) { return around + (c - around) * factor; };
    return {scale(topLeft), scale(topRight), scale(bottomRight), scale(bottomLeft)};
}

Quad Quad::offsetBy(double dx, double dy) const {
    const QPointF offset(dx, dy);
    return {topLeft + offset, topRight + offset, bottomRight + offset, bottomLeft + offset};
}

bool Quad::operator==(const Quad& other) const {
    const auto mine = points();
    const auto theirs = other.points();
    for (size_t i = 0; i < mine.size(); ++i)
        if (mine[i].x() != theirs[i].x() || mine[i].y() != theirs[i].y()) return false;
    return true;
}

} // namespace vistrel::Perspective

#include "Render/props/PropArtShapes.h"

#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace vistrel::PropArt {
namespace {

constexpr int kCubicSamples = 48;
constexpr int kQuadraticSamples = 24;
constexpr int kArcSteps = 8; // of 11.25 degrees per corner
// The wobble grows over this many points at either end of a stroke.
constexpr double kWobbleTaperPoints = 6;

double distance(QPointF a, QPointF b) {
    return std::hypot(b.x() - a.x(), b.y() - a.y());
}

double length(const Polyline& points) {
    double total = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        total += distance(points[i - 1], points[i]);
    return total;
}

} // namespace

QPainterPath roundedRectPath(const QRectF& rect, double radius) {
    const double r = std::max(0.0, std::min({radius, rect.width() / 2, rect.height() / 2}));
    QPainterPath path;
    path.addRoundedRect(rect, r, r);
    return path;
}

QPainterPath ellipsePath(const QRectF& rect) {
    QPainterPath path;
    path.addEllipse(rect);
    return path;
}

void drawCapsule(PropCanvas& canvas, const QRectF& rect, const QColor& fill, const std::optional<QColor>& stroke,
                 double lineWidth) {
    const double inset = stroke ? lineWidth / 2 : 0;
    const QRectF shape = rect.adjusted(inset, inset, -inset, -inset);
    const double radius = std::max(0.0, std::min({rect.height() / 2, shape.width() / 2, shape.height() / 2}));
    QPainterPath path;
    path.addRoundedRect(shape, radius, radius);
    canvas.fillPath(path, fill);
    if (stroke) canvas.strokePath(path, *stroke, lineWidth);
}

void drawRoundedRect(PropCanvas& canvas, const QRectF& rect, const std::optional<QColor>& fill,
                     const std::optional<QColor>& stroke, double radius, double lineWidth) {
    const QPainterPath path = roundedRectPath(rect, radius);
    if (fill) canvas.fillPath(path, *fill);
    if (stroke) canvas.strokePath(path, *stroke, lineWidth);
}

Polyline roundedRectOutline(const QRectF& rect, double radius) {
    const double r = std::min({radius, rect.width() / 2, rect.height() / 2});
    const auto arc = [&](Polyline& points, QPointF centre, double startDegrees) {
        for (int i = 0; i <= kArcSteps; ++i) {
            const double angle = (startDegrees + i * 11.25) * std::numbers::pi / 180;
            points.emplace_back(centre.x() + r * std::cos(angle), centre.y() + r * std::sin(angle));
        }
    };
    const double minX = rect.left(), maxX = rect.right(), minY = rect.top(), maxY = rect.bottom();
    Polyline points;
    points.reserve(41);
    points.emplace_back(minX + r, minY);
    points.emplace_back(maxX - r, minY);
    arc(points, {maxX - r, minY + r}, -90);
    points.emplace_back(maxX, maxY - r);
    arc(points, {maxX - r, maxY - r}, 0);
    points.emplace_back(minX + r, maxY);
    arc(points, {minX + r, maxY - r}, 90);
    points.emplace_back(minX, minY + r);
    arc(points, {minX + r, minY + r}, 180);
    return points;
}

void fillRadialGradient(PropCanvas& canvas, const GradientStops& stops, const QRectF& rect) {
    if (stops.empty()) return;
    const double radius = std::min(rect.width(), rect.height()) / 2;
    if (!(radius > 0)) return;
    QRadialGradient gradient(rect.center(), radius);
    for (const auto& [color, location] : stops)
        gradient.setColorAt(std::clamp(location, 0.0, 1.0), color);
    // Nothing is drawn beyond the last stop's radius.
    QPainterPath disc;
    disc.addEllipse(rect.center(), radius, radius);
    canvas.draw([&](QPainter& painter) { painter.fillPath(disc, QBrush(gradient)); });
}

Polyline linePoints(int count, QPointF from, QPointF to) {
    const int n = std::max(count, 1);
    Polyline points;
    points.reserve(std::size_t(n) + 1);
    for (int j = 0; j <= n; ++j)
        points.push_back(from + (to - from) * (double(j) / n));
    return points;
}

Polyline cubicPoints(QPointF from, QPointF control1, QPointF control2, QPointF to) {
    Polyline points;
    points.reserve(kCubicSamples + 1);
    for (int k = 0; k <= kCubicSamples; ++k) {
        const double t = double(k) / kCubicSamples;
        const double u = 1 - t;
        points.push_back(u * u * u * from + 3 * u * u * t * control1 + 3 * u * t * t * control2 + t * t * t * to);
    }
    return points;
}

std::vector<Polyline> quadraticPolylines(const Polyline& points, const Polyline& controls, int first, int last) {
    std::vector<Polyline> curves;
    for (int i = std::max(first, 0); i <= last; ++i) {
        if (std::size_t(i) + 1 >= points.size() || std::size_t(i) >= controls.size()) continue;
        Polyline curve;
        curve.reserve(kQuadraticSamples + 1);
        for (int k = 0; k <= kQuadraticSamples; ++k) {
            const double t = double(k) / kQuadraticSamples;
            const double u = 1 - t;
            curve.push_back(u * u * points[i] + 2 * u * t * controls[i] + t * t * points[i + 1]);
        }
        curves.push_back(std::move(curve));
    }
    return curves;
}

Polyline roughen(const Polyline& points, int seed, double amount) {
    if (points.size() <= 2 || !(amount > 0.01)) return points;
    const std::size_t last = points.size() - 1;
    const double wavelength = std::max(1.0, 40 * amount);
    Polyline result;
    result.reserve(points.size());
    double along = 0;
    for (std::size_t k = 0; k <= last; ++k) {
        if (k > 0) along += distance(points[k - 1], points[k]);
        const QPointF d = points[std::min(k + 1, last)] - points[k > 0 ? k - 1 : 0];
        const double dLength = std::max(0.0001, std::hypot(d.x(), d.y()));
        const QPointF normal(-d.y() / dLength, d.x() / dLength);
        const double u = along / wavelength;
        const double wave = 0.6 * std::sin(1.7 * u + seed) + 0.4 * std::sin(3.1 * u + 1.9 * seed);
        const double taper = std::min({1.0, double(k) / kWobbleTaperPoints, double(last - k) / kWobbleTaperPoints});
        result.push_back(points[k] + normal * (wave * taper * amount));
    }
    return result;
}

void strokeDrawn(PropCanvas& canvas, const std::vector<Polyline>& polylines, const QColor& color, double lineWidth,
                 double drawn) {
    double total = 0;
    for (const Polyline& polyline : polylines)
        total += length(polyline);
    double budget = total * (std::isnan(drawn) ? 0.0 : std::clamp(drawn, 0.0, 1.0));
    if (!(budget > 0.01)) return;
    const double width = std::max(0.5, lineWidth);
    for (const Polyline& polyline : polylines) {
        if (!(budget > 0)) break;
        if (polyline.size() < 2) continue;
        QPainterPath path(polyline.front());
        for (std::size_t i = 1; i < polyline.size(); ++i) {
            const double segment = distance(polyline[i - 1], polyline[i]);
            if (budget >= segment) {
                path.lineTo(polyline[i]);
                budget -= segment;
            } else {
                const double fraction = budget / std::max(0.0001, segment);
                path.lineTo(polyline[i - 1] + (polyline[i] - polyline[i - 1]) * fraction);
                budget = 0;
                break;
            }
        }
        canvas.strokePath(path, color, width);
    }
}

void drawStrokes(PropCanvas& canvas, const StrokeSet& strokes, const QRectF& rect, const StrokeStyle& style) {
    const double designWidth = style.designSize.width();
    const double designHeight = style.designSize.height();
    if (!(designWidth > 0 && designHeight > 0)) return;
    double width = style.lineWidth;
    std::function<QPointF(QPointF)> map;
    if (style.stretch) {
        map = [&](QPointF p) {
            return QPointF(rect.left() + p.x() * rect.width() / designWidth,
                           rect.top() + p.y() * rect.height() / designHeight);
        };
    } else {
        const double s = std::min(rect.width() / designWidth, rect.height() / designHeight);
        const QPointF origin(rect.center().x() - designWidth * s / 2, rect.center().y() - designHeight * s / 2);
        map = [origin, s](QPointF p) { return origin + p * s; };
        width = style.lineWidth * s;
    }

    std::vector<Polyline> mapped;
    mapped.reserve(strokes.size());
    for (std::size_t i = 0; i < strokes.size(); ++i) {
        Polyline joined;
        for (const Polyline& piece : strokes[i]) {
            if (piece.empty()) continue;
            // Later pieces share their first point with the end of the one before.
            const auto begin = joined.empty() ? piece.begin() : piece.begin() + 1;
            for (auto point = begin; point != piece.end(); ++point)
                joined.push_back(map(*point));
        }
        if (style.wobble > 0) joined = roughen(joined, style.seed * 31 + int(i), 0.35 * width * style.wobble);
        mapped.push_back(std::move(joined));
    }
    strokeDrawn(canvas, mapped, style.color, width, style.drawn);
}

} // namespace vistrel::PropArt

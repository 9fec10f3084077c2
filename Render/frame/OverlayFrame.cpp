#include "Render/frame/OverlayFrame.h"

#include "Render/frame/Artwork.h"
#include "Render/frame/StageGeometry.h"
#include "Render/frame/TextHelpers.h"
#include "VistrelCore/look/Perspective.h"

#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace vistrel {
namespace {

constexpr double kPillFontShare = 0.034; // of the canvas's shorter side
constexpr double kPillWidthShare = 0.5;  // of the canvas width
constexpr double kPillWeight = 0.5;

OverlayFrame::Kind kindOf(Annotation::Kind kind) {
    switch (kind) {
    case Annotation::Kind::text:
        return OverlayFrame::Kind::text;
    case Annotation::Kind::arrow:
        return OverlayFrame::Kind::arrow;
    case Annotation::Kind::box:
        return OverlayFrame::Kind::box;
    case Annotation::Kind::spotlight:
        return OverlayFrame::Kind::spotlight;
    case Annotation::Kind::prop:
        return OverlayFrame::Kind::prop;
    }
    return OverlayFrame::Kind::box;
}

bool showsAt(const TimeRange& range, double seconds) {
    return range.start <= seconds && seconds < range.end;
}

QRectF boundsOf(const std::array<QPointF, 4>& points) {
    double minX = points[0].x(), maxX = minX, minY = points[0].y(), maxY = minY;
    for (const QPointF& p : points) {
        minX = std::min(minX, p.x());
        maxX = std::max(maxX, p.x());
        minY = std::min(minY, p.y());
        maxY = std::max(maxY, p.y());
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

} // namespace

OverlayFrame OverlayFrame::make(const std::optional<std::vector<Annotation>>& annotations,
                                const std::optional<std::vector<PrivacyMask>>& masks,
                                const RenderScene& scene, double outputSeconds, QSize canvas) {
    const StageGeometry g = StageGeometry::make(scene, outputSeconds, canvas, StageGeometry::TiltUse::apply);
    const Project& project = scene.project();

    OverlayFrame frame;
    frame.canvas = QSizeF(canvas);
    frame.content = g.toTarget(g.zoomed);
    frame.region = g.toTarget(g.layout.screenRegion);
    frame.crop = project.look().crop;
    frame.zoom = g.zoom;
    if (g.tilt) {
        frame.tilt = g.tilt;
        frame.pivot = g.toTarget(g.pivot);
        frame.focal = g.focal;
    }

    const double s = g.seconds;
    for (const PrivacyMask& mask : masks.value_or(project.timeline.masks)) {
        if (!showsAt(mask.range, s)) continue;
        const Drawn drawn = frame.areaFrame(mask.rectAt(s));
        frame.targets.push_back(
            {mask.id, Kind::blur, drawn.frame, std::nullopt, std::nullopt, drawn.corners, 0});
    }
    for (const Annotation& annotation : annotations.value_or(project.timeline.annotations)) {
        if (!showsAt(annotation.range, s)) continue;
        Target target{
            annotation.id, kindOf(annotation.kind), {}, std::nullopt, std::nullopt, std::nullopt, 0};
        const NRect& r = annotation.rect;
        switch (annotation.kind) {
        case Annotation::Kind::text: {
            const QPointF anchor = frame.flatViewPoint({r.x, r.y});
            const Drawn drawn =
                frame.tiltedFrame(QRectF(anchor, pillSize(annotation, frame.canvas, frame.zoom)));
            target.frame = drawn.frame;
            target.corners = drawn.corners;
            break;
        }
        case Annotation::Kind::arrow:
            target.tail = frame.viewPoint({r.x, r.y});
            target.head = frame.viewPoint({r.x + r.width, r.y + r.height});
            target.frame = frame.areaFrame(r).frame;
            break;
        case Annotation::Kind::box:
        case Annotation::Kind::spotlight:
        case Annotation::Kind::prop: {
            const Drawn drawn = frame.areaFrame(r);
            target.frame = drawn.frame;
            target.corners = drawn.corners;
            if (annotation.kind == Annotation::Kind::prop && annotation.prop)
                target.rotation = annotation.prop->rotation;
            break;
        }
        }
        frame.targets.push_back(target);
    }
    return frame;
}

QPointF OverlayFrame::project(QPointF flat) const {
    if (!tilt) return flat;
    const double h = canvas.height();
    const QPointF q =
        Perspective::project(*tilt, {flat.x(), h - flat.y()}, {pivot.x(), h - pivot.y()}, focal);
    return {q.x(), h - q.y()};
}

QPointF OverlayFrame::unproject(QPointF view) const {
    if (!tilt) return view;
    const double h = canvas.height();
    const auto q = Perspective::unproject(*tilt, {view.x(), h - view.y()}, {pivot.x(), h - pivot.y()}, focal);
    if (!q) return view;
    return {q->x(), h - q->y()};
}

QPointF OverlayFrame::flatViewPoint(NPoint n) const {
    return {content.x() + content.width() * (n.x - crop.x) / std::max(crop.width, 0.0001),
            content.y() + content.height() * (n.y - crop.y) / std::max(crop.height, 0.0001)};
}

QPointF OverlayFrame::viewPoint(NPoint point) const {
    return project(flatViewPoint(point));
}

NPoint OverlayFrame::normalizedPoint(QPointF view) const {
    const QPointF p = unproject(view);
    return {crop.x + crop.width * (p.x() - content.x()) / std::max(content.width(), 1.0),
            crop.y + crop.height * (p.y() - content.y()) / std::max(content.height(), 1.0)};
}

QPointF OverlayFrame::normalizedDelta(QPointF delta, QPointF start, bool flat) const {
    if (flat || !tilt)
        return {delta.x() * crop.width / std::max(content.width(), 1.0),
                delta.y() * crop.height / std::max(content.height(), 1.0)};
    const NPoint from = normalizedPoint(start);
    const NPoint to = normalizedPoint(start + delta);
    return {to.x - from.x, to.y - from.y};
}

QRectF OverlayFrame::contentFractions(const QRectF& view) const {
    QRectF b = view;
    if (tilt)
        b = boundsOf({unproject(view.topLeft()), unproject(view.topRight()), unproject(view.bottomRight()),
                      unproject(view.bottomLeft())});
    const double w = std::max(1.0, content.width());
    const double h = std::max(1.0, content.height());
    return {(b.x() - content.x()) / w, (b.y() - content.y()) / h, b.width() / w, b.height() / h};
}

QSizeF OverlayFrame::normalized(const Annotation& annotation) const {
    const QSizeF size = pillSize(annotation, canvas, zoom);
    return {size.width() / std::max(1.0, content.width()), size.height() / std::max(1.0, content.height())};
}

OverlayFrame::Drawn OverlayFrame::tiltedFrame(const QRectF& flat) const {
    if (!tilt) return {flat, std::nullopt};
    const std::array<QPointF, 4> corners = {project(flat.topLeft()), project(flat.topRight()),
                                            project(flat.bottomRight()), project(flat.bottomLeft())};
    return {boundsOf(corners), corners};
}

OverlayFrame::Drawn OverlayFrame::areaFrame(const NRect& area) const {
    const QPointF p1 = flatViewPoint({area.x, area.y});
    const QPointF p2 = flatViewPoint({area.x + area.width, area.y + area.height});
    return tiltedFrame(QRectF(std::min(p1.x(), p2.x()), std::min(p1.y(), p2.y()), std::abs(p2.x() - p1.x()),
                              std::abs(p2.y() - p1.y())));
}

QSizeF OverlayFrame::pillSize(const Annotation& annotation, QSizeF canvas, double zoom) {
    const double shorter = std::min(canvas.width(), canvas.height());
    const double fontSize =
        std::max(1.0, std::round(shorter * kPillFontShare * zoom * annotation.effectiveTextSize()));
    const double maxWidth = canvas.width() * kPillWidthShare * zoom;
    const ArtKey key(QStringLiteral("pillSize"), {ArtKey::text(annotation.text), ArtKey::number(fontSize),
                                                  ArtKey::number(kPillWeight), ArtKey::number(maxWidth)});
    auto& cache = Artwork::shared().pillSizeCache();
    if (const auto hit = cache.find(key)) return QSizeF(*hit);
    const QSize size = vistrel::pillSize(annotation.text, fontSize, kPillWeight, maxWidth);
    cache.insert(key, size, 1);
    return QSizeF(size);
}

std::optional<OverlayFrame::Target> OverlayFrame::target(QPointF point, double tolerance) const {
    for (auto it = targets.rbegin(); it != targets.rend(); ++it)
        if (it->contains(point, tolerance)) return *it;
    return std::nullopt;
}

double OverlayFrame::distance(QPointF p, QPointF a, QPointF b) {
    const QPointF d = b - a;
    const double lengthSquared = QPointF::dotProduct(d, d);
    QPointF nearest = a;
    if (lengthSquared > 0.0001) {
        const double u = std::clamp(QPointF::dotProduct(p - a, d) / lengthSquared, 0.0, 1.0);
        nearest = a + u * d;
    }
    return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

bool OverlayFrame::Target::contains(QPointF p, double tolerance) const {
    if (kind == Kind::arrow && tail && head) return distance(p, *tail, *head) <= tolerance + 2;
    if (corners) {
        const auto& c = *corners;
        QPainterPath polygon;
        polygon.setFillRule(Qt::WindingFill);
        polygon.addPolygon(QPolygonF({c[0], c[1], c[2], c[3]}));
        polygon.closeSubpath();
        if (polygon.contains(p)) return true;
        for (std::size_t i = 0; i < 4; ++i)
            if (distance(p, c[i], c[(i + 1) % 4]) <= 0.5 * tolerance) return true;
        return false;
    }
    const double e = 0.5 * tolerance;
    return containsHalfOpen(frame.adjusted(-e, -e, e, e), p);
}

} // namespace vistrel

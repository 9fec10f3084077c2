#include "Vistrel/shoteditor/ShotCanvasGeometry.h"

#include "Render/shotimaging/ShotRenderer.h"
#include "VistrelCore/shots/StepNumbering.h"

#include <QLineF>

#include <algorithm>
#include <cmath>

namespace vistrel {

namespace {
using Known = ShotAnnotation::Kind::Known;

double distanceToSegment(QPointF p, QPointF a, QPointF b) {
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    if (length2 <= 0) return QLineF(p, a).length();
    const double t = std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0);
    return QLineF(p, a + ab * t).length();
}
} // namespace

double ShotCanvasGeometry::fitScale(QSizeF viewport, QSizeF content) {
    return std::min({1.0, (viewport.width() - 56) / std::max(1.0, content.width()),
                     (viewport.height() - 96) / std::max(1.0, content.height())});
}

QRectF ShotCanvasGeometry::overlayRect(const NRect& image) const {
    const QRectF r = layout_.canvasRect(image);
    return {r.x() * k_, r.y() * k_, r.width() * k_, r.height() * k_};
}

NRect ShotCanvasGeometry::imageRect(const QRectF& overlay) const {
    return layout_.imageRect({overlay.x() / k_, overlay.y() / k_, overlay.width() / k_, overlay.height() / k_});
}

double ShotCanvasGeometry::lineWidth(const ShotAnnotation& mark) const {
    const double width = std::isfinite(mark.strokeWidth) ? std::clamp(mark.strokeWidth, 0.0, 200.0) : 4.0;
    return width * layout_.displayScale() * k_;
}

QRectF ShotCanvasGeometry::stepBadge(const ShotAnnotation& mark, const Shot& shot) const {
    const QString label = StepNumbering::numbers(shot.annotations).value(mark.id, QStringLiteral("1"));
    const double font = std::isfinite(mark.fontSize) ? std::clamp(mark.fontSize, 1.0, 400.0) : 16.0;
    const QSizeF size = ShotRenderer::stepBadgeSize(label, font) * (layout_.displayScale() * k_);
    const QPointF centre = overlayRect(mark.rect).topLeft();
    return {centre - QPointF(size.width() / 2, size.height() / 2), size};
}

QRectF ShotCanvasGeometry::frame(const ShotAnnotation& mark, const Shot& shot) const {
    if (mark.kind == Known::step) return stepBadge(mark, shot);
    if (mark.kind == Known::arrow) return QRectF(overlayPoint(mark.from), overlayPoint(mark.to)).normalized();
    return overlayRect(mark.rect);
}

bool ShotCanvasGeometry::hits(const ShotAnnotation& mark, QPointF point, const Shot& shot) const {
    const auto grown = [](const QRectF& r, double d) { return r.adjusted(-d, -d, d, d); };
    switch (mark.kind.known) {
    case Known::arrow:
        return distanceToSegment(point, overlayPoint(mark.from), overlayPoint(mark.to)) <= std::max(lineWidth(mark), 8.0);
    case Known::step: return grown(stepBadge(mark, shot), areaSlack).contains(point);
    case Known::box: {
        const double t = std::max(lineWidth(mark), 8.0);
        const QRectF r = overlayRect(mark.rect);
        return grown(r, t / 2).contains(point) && !grown(r, -t).contains(point);
    }
    case Known::text:
    case Known::highlight:
    case Known::blur:
    case Known::pixelate:
    case Known::spotlight: return grown(overlayRect(mark.rect), areaSlack).contains(point);
    case Known::other: return false;
    }
    return false;
}

const ShotAnnotation* ShotCanvasGeometry::hitTest(QPointF point, const Shot& shot) const {
    for (auto it = shot.annotations.rbegin(); it != shot.annotations.rend(); ++it)
        if (hits(*it, point, shot)) return &*it;
    return nullptr;
}

QPointF ShotCanvasGeometry::anchor(Handle handle, const QRectF& r) {
    switch (handle) {
    case Handle::topLeft: return r.topLeft();
    case Handle::top: return {r.center().x(), r.top()};
    case Handle::topRight: return {r.right(), r.top()};
    case Handle::right: return {r.right(), r.center().y()};
    case Handle::bottomRight: return r.bottomRight();
    case Handle::bottom: return {r.center().x(), r.bottom()};
    case Handle::bottomLeft: return {r.left(), r.bottom()};
    case Handle::left: return {r.left(), r.center().y()};
    }
    return {};
}

std::optional<ShotCanvasGeometry::Handle> ShotCanvasGeometry::handle(QPointF point, const QRectF& rect) {
    for (Handle h : kHandles) {
        const QPointF a = anchor(h, rect);
        if (std::abs(point.x() - a.x()) <= handleReach && std::abs(point.y() - a.y()) <= handleReach) return h;
    }
    return std::nullopt;
}

} // namespace vistrel

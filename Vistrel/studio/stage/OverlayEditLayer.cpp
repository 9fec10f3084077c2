#include "Vistrel/studio/stage/OverlayEditLayer.h"

#include "Vistrel/design/symbols/SymbolRegistry.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/design/theme/VColor.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/state/StudioState.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace vistrel {
namespace {

constexpr double arrowBand = 16;
constexpr double arrowGrowth = 10;
constexpr double areaGrowth = 3;
constexpr double outlineRadius = 4;

QRectF scaled(const QRectF& r, double scale) {
    return {r.x() * scale, r.y() * scale, r.width() * scale, r.height() * scale};
}

QPolygonF quad(const std::array<QPointF, 4>& corners, double scale) {
    return QPolygonF({corners[0] * scale, corners[1] * scale, corners[2] * scale, corners[3] * scale});
}

bool hasEnds(const OverlayFrame::Target& t) { return t.kind == OverlayFrame::Kind::arrow && t.tail && t.head; }

// Where a target answers the pointer: along an arrow's line, over a tilted quadrilateral, else
// over its frame grown a little.
bool answers(const OverlayFrame::Target& t, QPointF point, double scale) {
    if (hasEnds(t)) return OverlayFrame::distance(point, *t.tail * scale, *t.head * scale) <= arrowBand / 2;
    if (t.corners) {
        QPainterPath area;
        area.addPolygon(quad(*t.corners, scale));
        area.closeSubpath();
        QPainterPathStroker edge;
        edge.setWidth(2 * areaGrowth);
        edge.setJoinStyle(Qt::RoundJoin);
        return area.contains(point) || edge.createStroke(area).contains(point);
    }
    const double grow = t.kind == OverlayFrame::Kind::arrow ? arrowGrowth : areaGrowth;
    return scaled(t.frame, scale).adjusted(-grow, -grow, grow, grow).contains(point);
}

QPen dashed(const QColor& color, double width, double on, double off) {
    QPen pen(color, width, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setDashPattern({on / width, off / width});
    return pen;
}

QPointF turnedBy(QPointF v, double degrees) {
    return QTransform().rotate(degrees).map(v);
}

} // namespace

OverlayEditLayer::OverlayEditLayer(EditorModel& model, StudioState& studio) : model_(model), studio_(studio) {}

std::optional<OverlayFrame::Target> OverlayEditLayer::selectedTarget(const OverlayFrame& frame) const {
    const std::optional<Selection>& selection = model_.session().selection();
    if (!selection) return std::nullopt;
    for (const OverlayFrame::Target& t : frame.targets)
        if (OverlayHandle::selectionOf(t) == *selection) return t;
    return std::nullopt;
}

OverlayEditLayer::KnobPoints OverlayEditLayer::knobPoints(const QRectF& frame, double rotation) {
    const QPointF c = frame.center();
    const double h = frame.height() / 2;
    const double w = frame.width() / 2;
    return {c + turnedBy({0, -(h + OverlayHandle::turnReach)}, rotation), c + turnedBy({0, -(h + 3)}, rotation),
            c + turnedBy({w + 3, h + 3}, rotation)};
}

std::vector<std::pair<QPointF, OverlayHandle>> OverlayEditLayer::knobs(const OverlayFrame::Target& t, double scale) {
    using Part = OverlayHandle::Part;
    if (t.kind == OverlayFrame::Kind::text) return {}; // a label is only moved
    if (t.kind == OverlayFrame::Kind::prop && !t.corners) {
        const KnobPoints points = knobPoints(scaled(t.frame, scale), t.rotation);
        return {{points.turn, OverlayHandle::of(Part::rotate)},
                {points.resize, OverlayHandle::at(OverlayPlacement::Corner::bottomRight)}};
    }
    if (hasEnds(t)) return {{*t.tail * scale, OverlayHandle::of(Part::tail)}, {*t.head * scale, OverlayHandle::of(Part::head)}};
    std::vector<std::pair<QPointF, OverlayHandle>> corners;
    for (const OverlayPlacement::Corner corner : OverlayPlacement::allCorners)
        corners.emplace_back(OverlayHandle::cornerPoint(corner, t) * scale, OverlayHandle::at(corner));
    return corners;
}

std::optional<OverlayEditLayer::Hit> OverlayEditLayer::hit(QPointF point, double scale) const {
    const std::optional<OverlayFrame> frame = model_.overlays().overlayFrame();
    if (!frame || frame->targets.empty()) return std::nullopt;
    if (const std::optional<OverlayFrame::Target> selected = selectedTarget(*frame)) {
        const double reach = knobSide / 2 + knobReach;
        for (const auto& [at, handle] : knobs(*selected, scale))
            if (std::abs(point.x() - at.x()) <= reach && std::abs(point.y() - at.y()) <= reach)
                return Hit{OverlayHandle::selectionOf(*selected), handle};
    }
    for (auto t = frame->targets.rbegin(); t != frame->targets.rend(); ++t)
        if (answers(*t, point, scale)) return Hit{OverlayHandle::selectionOf(*t), OverlayHandle::body()};
    return std::nullopt;
}

bool OverlayEditLayer::press(QPointF point, double scale) {
    release();
    const std::optional<Hit> under = hit(point, scale);
    if (!under) return false;
    const std::optional<OverlayFrame> frame = model_.overlays().overlayFrame();
    if (!frame) return false;
    pressedAt_ = point;
    drag_ = OverlayDrag::press(model_, under->selection, *frame, under->handle, scale);
    return true; // a press on a vanished overlay is still the layer's, and changes nothing
}

void OverlayEditLayer::move(QPointF point, OverlayDrag::Keys keys) {
    if (drag_) drag_->move(point - pressedAt_, keys);
}

void OverlayEditLayer::release() {
    if (!drag_) return;
    const bool detached = drag_->end();
    drag_.reset();
    if (detached) studio_.setToast(StudioToast{QUuid::createUuid(), OverlayDrag::detachedNotice(), std::nullopt, std::nullopt});
}

void OverlayEditLayer::paint(QPainter& painter, const ResolvedTheme& theme, double scale) const {
    const std::optional<OverlayFrame> frame = model_.overlays().overlayFrame();
    if (!frame || frame->targets.empty()) return;
    const std::optional<OverlayFrame::Target> selected = selectedTarget(*frame);
    const bool overlaysTool = studio_.tab() == StudioTab::tools && studio_.tool() == StudioTool::overlays;
    for (const OverlayFrame::Target& t : frame->targets) {
        const bool isSelected = selected && selected->id == t.id;
        if (isSelected || overlaysTool) paintOutline(painter, theme, t, isSelected, scale);
    }
    paintGuides(painter, theme, *frame, scale);
    if (selected) paintKnobs(painter, theme, *selected, scale);
}

void OverlayEditLayer::paintOutline(QPainter& painter, const ResolvedTheme& theme, const OverlayFrame::Target& t,
                                    bool selected, double scale) const {
    const QColor gold = VColor::gold.color(theme.palette);
    const QColor plain(255, 255, 255, 140);
    const QPen pen = selected ? QPen(gold, 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin) : dashed(plain, 1, 4, 3);
    painter.save();
    painter.setBrush(Qt::NoBrush);
    const QRectF r = scaled(t.frame, scale);
    if (t.kind == OverlayFrame::Kind::prop && !t.corners) {
        painter.setPen(pen);
        painter.translate(r.center());
        painter.rotate(t.rotation);
        const QSizeF size(r.width() + 6, r.height() + 6);
        painter.drawPath(ThemePainting::rounded(QRectF(QPointF(-size.width() / 2, -size.height() / 2), size), outlineRadius));
        painter.resetTransform();
        const std::optional<Annotation> annotation = model_.props().annotation(t.id);
        if (selected && annotation && annotation->prop && annotation->prop->click) {
            // The link badge: this prop follows a click.
            const QRectF badge(r.x() - 13, r.y() - 13, 20, 20);
            painter.setPen(Qt::NoPen);
            painter.setBrush(gold);
            painter.drawEllipse(badge);
            SymbolRegistry::paint(painter, badge.adjusted(5, 5, -5, -5), QStringLiteral("link"),
                                  VColor::onGold.color(theme.palette));
        }
    } else if (hasEnds(t)) {
        QColor color = selected ? gold : plain;
        if (selected) color.setAlphaF(0.9);
        painter.setPen(dashed(color, 1, 4, 3));
        painter.drawLine(*t.tail * scale, *t.head * scale);
    } else if (t.corners) {
        painter.setPen(pen);
        painter.drawPolygon(quad(*t.corners, scale));
    } else {
        painter.setPen(pen);
        const QRectF grown = r.adjusted(-3, -3, 3, 3);
        const double radius = t.kind == OverlayFrame::Kind::text ? std::min(14.0, grown.height() / 2) : outlineRadius;
        painter.drawPath(ThemePainting::rounded(grown, radius));
    }
    painter.restore();
}

void OverlayEditLayer::paintGuides(QPainter& painter, const ResolvedTheme& theme, const OverlayFrame& frame,
                                   double scale) const {
    if (!drag_) return;
    const OverlayDrag::Guides& guides = drag_->guides();
    if (guides.empty()) return;
    const QRectF& content = frame.content;
    const QRectF& region = frame.region;
    painter.save();
    painter.setPen(dashed(VColor::coral.color(theme.palette), 1, 5, 3));
    // Drawn on the screen as the renderer places it, tilted with it.
    const auto line = [&](QPointF from, QPointF to) {
        painter.drawLine(frame.project(from) * scale, frame.project(to) * scale);
    };
    for (const double gx : guides.x) {
        const double x = content.left() + gx * content.width();
        line({x, std::max(content.top(), region.top())}, {x, std::min(content.bottom(), region.bottom())});
    }
    for (const double gy : guides.y) {
        const double y = content.top() + gy * content.height();
        line({std::max(content.left(), region.left()), y}, {std::min(content.right(), region.right()), y});
    }
    painter.restore();
}

void OverlayEditLayer::paintKnobs(QPainter& painter, const ResolvedTheme& theme, const OverlayFrame::Target& t,
                                  double scale) const {
    const QColor gold = VColor::gold.color(theme.palette);
    painter.save();
    if (t.kind == OverlayFrame::Kind::prop && !t.corners) {
        const KnobPoints points = knobPoints(scaled(t.frame, scale), t.rotation);
        painter.setPen(QPen(gold, 1));
        painter.drawLine(points.lineStart, points.turn);
    }
    for (const auto& [at, handle] : knobs(t, scale)) {
        const QRectF box(at.x() - knobSide / 2, at.y() - knobSide / 2, knobSide, knobSide);
        const bool round = handle.part != OverlayHandle::Part::corner;
        if (round) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(Qt::white);
            painter.drawEllipse(box);
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(gold, 2));
            painter.drawEllipse(box.adjusted(1, 1, -1, -1));
        } else {
            ThemePainting::face(painter, box, ThemeMetrics::radius(theme, 2), Qt::white, gold, 1.5);
        }
    }
    painter.restore();
}

} // namespace vistrel

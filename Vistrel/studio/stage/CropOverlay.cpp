#include "Vistrel/studio/stage/CropOverlay.h"

#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/editor/EditorPreview.h"
#include "Vistrel/support/PercentText.h"

#include "Render/frame/PreviewTargets.h"
#include "VistrelCore/look/CropEdges.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>

namespace vistrel {
namespace {

QPointF cornerOf(const QRectF& box, CropOverlay::Handle handle) {
    switch (handle) {
    case CropOverlay::Handle::topLeft: return box.topLeft();
    case CropOverlay::Handle::topRight: return box.topRight();
    case CropOverlay::Handle::bottomLeft: return box.bottomLeft();
    case CropOverlay::Handle::bottomRight: return box.bottomRight();
    case CropOverlay::Handle::body: break;
    }
    return box.center();
}

constexpr std::array corners = {CropOverlay::Handle::topLeft, CropOverlay::Handle::topRight,
                                CropOverlay::Handle::bottomLeft, CropOverlay::Handle::bottomRight};

} // namespace

CropOverlay::CropOverlay(EditorModel& model) : model_(model) {}

NRect CropOverlay::adjustedCrop(const NRect& start, Handle handle, double dx, double dy) {
    using CropEdges::Edge;
    if (handle == Handle::body)
        return {std::min(1 - start.width, std::max(0.0, start.x + dx)),
                std::min(1 - start.height, std::max(0.0, start.y + dy)), start.width, start.height};
    const bool movesLeft = handle == Handle::topLeft || handle == Handle::bottomLeft;
    const bool movesTop = handle == Handle::topLeft || handle == Handle::topRight;
    NRect crop = movesLeft ? CropEdges::withMargin(start, Edge::left, std::max(0.0, start.x + dx))
                           : CropEdges::withMargin(start, Edge::right, 1 - std::min(1.0, start.maxX() + dx));
    crop = movesTop ? CropEdges::withMargin(crop, Edge::top, std::max(0.0, start.y + dy))
                    : CropEdges::withMargin(crop, Edge::bottom, 1 - std::min(1.0, start.maxY() + dy));
    return crop;
}

QRectF CropOverlay::screen(QSizeF canvas, double scale) const {
    const std::shared_ptr<const RenderScene> scene = model_.environment().preview->previewScene();
    if (!scene) return {};
    const QRectF r = PreviewTargets::make(*scene, model_.playback().playhead(), canvas.toSize()).screen;
    return {r.x() * scale, r.y() * scale, r.width() * scale, r.height() * scale};
}

QRectF CropOverlay::box(QSizeF canvas, double scale) const {
    const QRectF s = screen(canvas, scale);
    if (s.isEmpty()) return {};
    const NRect& crop = model_.document().project().look().crop;
    return {s.x() + s.width() * crop.x, s.y() + s.height() * crop.y, s.width() * crop.width, s.height() * crop.height};
}

std::optional<CropOverlay::Handle> CropOverlay::handleAt(QPointF point, QSizeF canvas, double scale) const {
    const QRectF b = box(canvas, scale);
    if (b.isEmpty()) return std::nullopt;
    const double reach = knobSide / 2 + knobReach;
    for (const Handle corner : corners) {
        const QPointF at = cornerOf(b, corner);
        if (std::abs(point.x() - at.x()) <= reach && std::abs(point.y() - at.y()) <= reach) return corner;
    }
    if (b.contains(point)) return Handle::body;
    return std::nullopt;
}

bool CropOverlay::press(QPointF point, QSizeF canvas, double scale) {
    release();
    const std::optional<Handle> handle = handleAt(point, canvas, scale);
    if (!handle) return false;
    handle_ = handle;
    pressedAt_ = point;
    screenAtPress_ = screen(canvas, scale);
    return true;
}

void CropOverlay::move(QPointF point) {
    if (!handle_) return;
    const QPointF translation = point - pressedAt_;
    if (!start_) {
        if (std::hypot(translation.x(), translation.y()) < 1) return;
        start_ = model_.document().project().look().crop;
        model_.document().beginGesture();
    }
    const double dx = translation.x() / std::max(1.0, screenAtPress_.width());
    const double dy = translation.y() / std::max(1.0, screenAtPress_.height());
    const NRect crop = adjustedCrop(*start_, *handle_, dx, dy);
    model_.edits().editLook(tr("Change look"), [&crop](Look& look) { look.crop = crop; });
}

void CropOverlay::release() {
    handle_.reset();
    if (!start_) return;
    start_.reset();
    model_.document().endGesture();
}

void CropOverlay::nudge(double dx, double dy) {
    const NRect crop = adjustedCrop(model_.document().project().look().crop, Handle::body, dx, dy);
    model_.edits().editLook(tr("Change look"), [&crop](Look& look) { look.crop = crop; }, true);
}

void CropOverlay::reset() {
    model_.edits().editLook(tr("Change look"), [](Look& look) { look.crop = NRect::unit; });
}

void CropOverlay::done() {
    release();
    model_.session().setCropEditing(false);
}

QString CropOverlay::accessibleValue(const NRect& crop) {
    return tr("Left %1, top %2, width %3, height %4")
        .arg(fractionPercentText(crop.x), fractionPercentText(crop.y), fractionPercentText(crop.width),
             fractionPercentText(crop.height));
}

void CropOverlay::paint(QPainter& painter, const ResolvedTheme& theme, QSizeF canvas, double scale) const {
    const QRectF s = screen(canvas, scale);
    const QRectF b = box(canvas, scale);
    if (s.isEmpty()) return;
    painter.save();
    QPainterPath dim;
    dim.setFillRule(Qt::OddEvenFill);
    dim.addRect(s);
    dim.addRect(b);
    painter.fillPath(dim, QColor(0, 0, 0, 115));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawRect(b.adjusted(1, 1, -1, -1));
    const double radius = ThemeMetrics::radius(theme, 2);
    for (const Handle corner : corners) {
        const QPointF at = cornerOf(b, corner);
        const QRectF knob(at.x() - knobSide / 2, at.y() - knobSide / 2, knobSide, knobSide);
        painter.fillPath(ThemePainting::rounded(knob, radius), Qt::white);
    }
    painter.restore();
}

} // namespace vistrel

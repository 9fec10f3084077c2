#include "Vistrel/studio/stage/CameraDragOverlay.h"

#include "Vistrel/design/symbols/SymbolRegistry.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/editor/EditorModel.h"

#include "Render/frame/CameraLayout.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace vistrel {
namespace {

// The bubble in stage points, origin top left, from the renderer's rectangle (origin bottom left).
QRectF onStage(const QRectF& up, QSizeF canvas, double scale) {
    return {up.x() * scale, (canvas.height() - up.bottom()) * scale, up.width() * scale, up.height() * scale};
}

} // namespace

CameraDragOverlay::CameraDragOverlay(EditorModel& model, std::function<void()> onTap)
    : model_(model), onTap_(std::move(onTap)) {}

bool CameraDragOverlay::isActive() const {
    const Project& project = model_.document().project();
    if (!project.media.camera || !project.look().camera.visible) return false;
    const double at = model_.document().sourceTime(model_.playback().playhead());
    const auto& layouts = project.timeline.layouts;
    LayoutSegment::Layout layout = project.look().camera.defaultLayout;
    for (auto segment = layouts.rbegin(); segment != layouts.rend(); ++segment) {
        if (segment->range.start <= at && at < segment->range.end) {
            layout = segment->layout;
            break;
        }
    }
    return layout == LayoutSegment::Layout::pictureInPicture;
}

QRectF CameraDragOverlay::bubble(QSizeF canvas, double scale) const {
    if (!isActive()) return {};
    return onStage(CameraLayout::geometry(model_.document().project().look(), canvas), canvas, scale);
}

NPoint CameraDragOverlay::anchorCenter(const Look& look, CameraStyle::Anchor anchor, QSizeF canvas) {
    Look placed = look;
    placed.camera.anchor = anchor;
    placed.camera.customCenter.reset();
    const QRectF r = CameraLayout::geometry(placed, canvas);
    return {r.center().x() / canvas.width(), 1 - r.center().y() / canvas.height()};
}

CameraStyle::Anchor CameraDragOverlay::nearestAnchor(const Look& look, NPoint centre, QSizeF canvas) {
    CameraStyle::Anchor best = CameraStyle::kAllAnchors.front();
    double bestDistance = centre.distance(anchorCenter(look, best, canvas));
    for (const CameraStyle::Anchor anchor : CameraStyle::kAllAnchors) {
        const double d = centre.distance(anchorCenter(look, anchor, canvas));
        if (d < bestDistance) {
            best = anchor;
            bestDistance = d;
        }
    }
    return best;
}

bool CameraDragOverlay::press(QPointF point, QSizeF canvas, double scale) {
    release();
    const QRectF r = bubble(canvas, scale);
    if (r.isEmpty()) return false;
    const double radius = CameraLayout::cornerRadius(model_.document().project().look().camera) *
                          std::min(r.width(), r.height());
    if (!ThemePainting::rounded(r, radius).contains(point)) return false;
    pressed_ = true;
    pressedAt_ = point;
    canvas_ = canvas;
    scale_ = std::max(scale, 0.01);
    return true;
}

void CameraDragOverlay::move(QPointF point) {
    if (!pressed_) return;
    const QPointF translation = point - pressedAt_;
    if (!dragStart_) {
        if (std::hypot(translation.x(), translation.y()) < moveThreshold) return;
        const QRectF r = bubble(canvas_, scale_);
        dragStart_ = NPoint{r.center().x() / (canvas_.width() * scale_), r.center().y() / (canvas_.height() * scale_)};
        model_.document().beginGesture();
    }
    const NPoint centre{std::clamp(dragStart_->x + translation.x() / (canvas_.width() * scale_), 0.0, 1.0),
                        std::clamp(dragStart_->y + translation.y() / (canvas_.height() * scale_), 0.0, 1.0)};
    model_.edits().editLook(tr("Change look"), [centre](Look& look) { look.camera.customCenter = centre; });
}

void CameraDragOverlay::release() {
    if (!pressed_) return;
    pressed_ = false;
    if (!dragStart_) {
        if (onTap_) onTap_(); // never passed the threshold: a click
        return;
    }
    dragStart_.reset();
    const Look& look = model_.document().project().look();
    if (look.camera.customCenter) {
        const NPoint centre = *look.camera.customCenter;
        const CameraStyle::Anchor anchor = nearestAnchor(look, centre, canvas_);
        if (centre.distance(anchorCenter(look, anchor, canvas_)) < snapDistance)
            model_.edits().editLook(tr("Change look"), [anchor](Look& l) {
                l.camera.anchor = anchor;
                l.camera.customCenter.reset();
            });
    }
    // The snap belongs to the same undo step as the move.
    model_.document().endGesture();
}

void CameraDragOverlay::paint(QPainter& painter, const ResolvedTheme& theme, QSizeF canvas, double scale) const {
    const QRectF r = bubble(canvas, scale);
    if (r.isEmpty() || !(hovering_ || dragStart_)) return;
    painter.save();
    const double radius = CameraLayout::cornerRadius(model_.document().project().look().camera) *
                          std::min(r.width(), r.height());
    QPen edge(QColor(255, 255, 255, 230), 2, Qt::CustomDashLine);
    edge.setDashPattern({2.5, 2});
    ThemePainting::strokeInside(painter, r, radius, edge);
    if (!dragStart_) {
        // The hint in the middle of the bubble.
        const QString text = tr("Drag to move");
        const QFont font = ThemeFonts::labelFont(theme, 11, QFont::DemiBold);
        const QFontMetricsF metrics(font);
        const double symbol = 12;
        const QSizeF size(metrics.horizontalAdvance(text) + symbol + 4 + 16, std::max(metrics.height(), symbol) + 8);
        // Centred on the bubble, but kept on the video when the bubble sits at its edge.
        const QRectF video = QRectF(0, 0, canvas.width() * scale, canvas.height() * scale).adjusted(4, 4, -4, -4);
        QRectF capsule(r.center() - QPointF(size.width() / 2, size.height() / 2), size);
        capsule.moveLeft(std::clamp(capsule.left(), video.left(), std::max(video.left(), video.right() - capsule.width())));
        capsule.moveTop(std::clamp(capsule.top(), video.top(), std::max(video.top(), video.bottom() - capsule.height())));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(15, 18, 34, 191));
        painter.drawPath(ThemePainting::rounded(capsule, capsule.height() / 2));
        const QRectF glyph(capsule.left() + 8, capsule.center().y() - symbol / 2, symbol, symbol);
        SymbolRegistry::paint(painter, glyph, QStringLiteral("hand.draw"), Qt::white);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(capsule.adjusted(8 + symbol + 4, 0, -8, 0), Qt::AlignVCenter | Qt::AlignLeft, text);
    }
    painter.restore();
}

} // namespace vistrel

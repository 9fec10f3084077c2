// Annotations on the screen layer: text pills, arrows, boxes and spotlights, in the timeline's
// order, with props handed to their own pass. Positions come from the zoomed screen and sizes
// grow with the zoom, so annotations stay on the recorded content while the camera moves.

#include "Render/frame/Artwork.h"
#include "Render/frame/FrameRenderer.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace vistrel {
namespace {

constexpr double kFadeSeconds = 0.2;
constexpr double kTextSize = 0.034;   // of the canvas's shorter side, at zoom 1
constexpr double kTextMaxWidth = 0.5; // of the canvas's width, at zoom 1
constexpr double kTextWeight = 0.5;
constexpr double kArrowWidth = 0.007; // of the shorter side; the arrow scales with the zoom
constexpr double kBoxLine = 0.005;    // of the shorter side, at zoom 1
constexpr double kBoxRadius = 0.01;   // of the shorter side, at zoom 1
constexpr double kSpotlightDim = 0.6;
constexpr double kSpotlightMargin = 0.01; // of the shorter side, around the lit rectangle
constexpr double kSpotlightRadius = 0.012;

bool isFinite(QPointF p) {
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

// Draws `art` through its placement and then `placement`, at `opacity`.
void drawPlaced(QPainter& painter, const PlacedArt& art, const QTransform& placement, double opacity) {
    painter.save();
    painter.setOpacity(opacity);
    painter.setTransform(art.transform * placement, true);
    painter.drawImage(QPointF(0, 0), art.image);
    painter.restore();
}

} // namespace

void FrameRenderer::drawAnnotations(QPainter& painter, const ScreenLayer& layer) const {
    const auto& annotations = scene_->project().timeline.annotations;
    if (annotations.empty()) return;
    const double t = layer.seconds;
    const double f = layer.zoom;
    const double w = canvas_.width();
    const double m = std::min(w, double(canvas_.height()));
    const CanvasSpace space{double(canvas_.height())};
    Artwork& art = Artwork::shared();

    for (const Annotation& annotation : annotations) {
        const TimeRange& range = annotation.range;
        if (!(range.start <= t && t < range.end)) continue;
        if (annotation.kind == Annotation::Kind::prop) {
            drawProp(painter, annotation, layer);
            continue;
        }
        const double fade = std::min({1.0, (t - range.start) / kFadeSeconds, (range.end - t) / kFadeSeconds});
        const NRect& r = annotation.rect;
        const QPointF p = canvasPoint({r.x, r.y}, layer.zoomedScreen);
        const QPointF q = canvasPoint({r.x + r.width, r.y + r.height}, layer.zoomedScreen);
        if (!isFinite(p) || !isFinite(q)) continue;
        const QRectF box(std::min(p.x(), q.x()), std::min(p.y(), q.y()), std::abs(q.x() - p.x()),
                         std::abs(q.y() - p.y())); // y up

        switch (annotation.kind) {
        case Annotation::Kind::text: {
            Artwork::Pill pill;
            pill.text = annotation.text;
            pill.fontSize = std::max(1.0, std::round(annotation.effectiveTextSize() * kTextSize * m * f));
            pill.background = annotation.color;
            pill.weight = kTextWeight;
            pill.maxWidth = kTextMaxWidth * w * f;
            const auto image = art.pill(pill);
            if (!image) break;
            // The pill hangs from the rectangle's top-left corner.
            painter.save();
            painter.setOpacity(fade);
            painter.drawImage(space.toImage(p), *image);
            painter.restore();
            break;
        }
        case Annotation::Kind::arrow:
            if (const auto arrow =
                    art.arrow(space.toImage(p), space.toImage(q), annotation.color, kArrowWidth * m, f))
                drawPlaced(painter, *arrow, QTransform(), fade);
            break;
        case Annotation::Kind::box: {
            const double line = kBoxLine * m * f;
            const auto outline = art.box(box.size(), annotation.color, line, kBoxRadius * m * f, f);
            if (!outline) break;
            // The drawing's outline starts one line width in: it lands on the box's edge.
            const QRectF target = space.toImage(box);
            drawPlaced(painter, *outline, QTransform::fromTranslate(target.x() - line, target.y() - line),
                       fade);
            break;
        }
        case Annotation::Kind::spotlight: {
            // Everything the spotlight may darken (the tilted layer's extent, or the canvas),
            // less a rounded hole a little larger than the rectangle.
            const QRectF canvasRect(QPointF(0, 0), QSizeF(canvas_));
            const QRectF area = layer.clip ? layer.clip->intersected(canvasRect) : canvasRect;
            const double margin = kSpotlightMargin * m;
            QPainterPath dim;
            dim.addRect(space.toImage(area));
            dim = dim.subtracted(
                roundedRectPath(box.adjusted(-margin, -margin, margin, margin), kSpotlightRadius * m, space));
            painter.fillPath(dim,
                             QColor::fromRgbF(0, 0, 0, float(kSpotlightDim * std::clamp(fade, 0.0, 1.0))));
            break;
        }
        case Annotation::Kind::prop:
            break;
        }
    }
}

} // namespace vistrel

#include "Render/frame/PreviewTargets.h"

#include "Render/frame/CardRenderer.h"
#include "Render/frame/RenderScene.h"
#include "Render/frame/StageGeometry.h"
#include "VistrelCore/engine/MotionBaker.h"
#include "VistrelCore/look/Perspective.h"
#include "VistrelCore/support/TextUnits.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace vistrel {
namespace {

constexpr double kHiddenCursor = 0.01;
constexpr double kBaseCursorPoints = 22;
constexpr double kInvisibleLogo = 0.005;
constexpr double kCaptionHitMargin = 6;
constexpr double kLogoHitMargin = 4;
constexpr double kLeastCursorHitRadius = 14;

// The box of the burnt-in caption line, estimated from its length (y up).
std::optional<QRectF> captionBox(const RenderScene& scene, double outputSeconds, QSizeF canvas) {
    const CaptionSettings& captions = scene.project().captions;
    if (!captions.burnIn) return std::nullopt;
    const auto line = scene.captionLine(outputSeconds);
    if (!line) return std::nullopt;
    const double w = canvas.width();
    const double h = canvas.height();
    const double f = std::min(1.2 * w, h) * captions.fontSize;
    const double m = 0.82 * w;
    const double estimated = double(graphemeCount(line->text)) * f * 0.52;
    const double lines = std::max(1.0, std::ceil(estimated / std::max(1.0, m - 1.6 * f)));
    const double bw =
        captions.style == CaptionSettings::Style::gradientBar ? m : std::min(m, 1.6 * f + estimated);
    const double bh = f * (1.28 * lines + 0.9);
    const double y = captions.position == CaptionSettings::Position::bottom ? 0.06 * h : h - 0.06 * h - bh;
    return QRectF((w - bw) / 2, y, bw, bh);
}

// The cursor tip (y up), when it is shown on the visible screen.
std::optional<QPointF> cursorTip(const RenderScene& scene, const StageGeometry& g,
                                 const FrameRenderer& renderer, const QRectF& visible) {
    const double s = g.seconds;
    const InputLog& log = scene.log();
    const double opacity = MotionBaker::cursorOpacity(
        s, log.cursor, [&](double t) { return scene.lastClickTime(t); }, scene.project().look().cursor);
    if (!(opacity > kHiddenCursor)) return std::nullopt;
    std::optional<NPoint> position;
    if (const auto& track = scene.cursor()) position = track->value(s);
    if (!position) position = log.cursorPosition(s);
    if (!position) return std::nullopt;
    const QPointF tip = g.project(renderer.canvasPoint(*position, g.zoomed));
    if (!containsHalfOpen(visible, tip)) return std::nullopt;
    return tip;
}

} // namespace

PreviewTargets PreviewTargets::make(const RenderScene& scene, double outputSeconds, QSize canvas) {
    const StageGeometry g = StageGeometry::make(scene, outputSeconds, canvas, StageGeometry::TiltUse::apply);
    const FrameRenderer renderer = StageGeometry::rendererOf(scene, canvas);
    const Project& project = scene.project();
    const QRectF& region = g.layout.screenRegion;

    QRectF visible = g.zoomed.intersected(region);
    if (g.tilt) {
        const QRectF flat = g.zoomed.intersected(g.extent);
        visible = Perspective::quad(flat, g.pivot, *g.tilt, g.focal).bounds().intersected(region);
    }

    PreviewTargets targets;
    targets.canvas = QSizeF(canvas);
    targets.screen = g.toTarget(visible.isEmpty() ? g.zoomed : visible);
    if (const auto& bubble = g.layout.cameraRect; bubble && bubble->width() > 2 && bubble->height() > 2)
        targets.camera = g.toTarget(*bubble);
    targets.cameraRadius = g.layout.cameraRadius;

    if (const auto tip = cursorTip(scene, g, renderer, visible)) targets.cursor = g.toTarget(*tip);
    const NRect& crop = project.look().crop;
    targets.cursorSize = g.zoomed.width() / std::max(crop.width * double(project.capture.pixelWidth), 1.0) *
                         (project.capture.scale * kBaseCursorPoints) * project.look().cursor.size;

    if (const auto box = captionBox(scene, outputSeconds, QSizeF(canvas)))
        targets.captions = g.toTarget(*box);

    if (const auto& logo = scene.logoImage(); logo && logo->width() > 1 && logo->height() > 1) {
        const double alpha = project.look().brand.logoOpacity * renderer.logoFade(outputSeconds);
        if (alpha > kInvisibleLogo) targets.logo = g.toTarget(renderer.logoRect(QSizeF(logo->size())));
    }

    const std::vector<CardSpan> spans = scene.cards(outputSeconds);
    const bool fullScreen =
        std::any_of(spans.begin(), spans.end(), [](const CardSpan& s) { return s.fullScreen; });
    if (fullScreen) {
        targets.card = QRectF(QPointF(0, 0), QSizeF(canvas));
        targets.captions.reset();
        targets.logo.reset();
    } else if (!spans.empty()) {
        if (const auto panel =
                CardRenderer::panelFrame(spans.front(), CardRenderer::Context::of(scene, canvas)))
            targets.card = g.toTarget(*panel);
    }
    return targets;
}

PreviewTargets::Hit PreviewTargets::hit(QPointF p) const {
    const auto grown = [](const QRectF& r, double d) { return r.adjusted(-d, -d, d, d); };
    if (card && containsHalfOpen(*card, p)) return Hit::card;
    if (captions && containsHalfOpen(grown(*captions, kCaptionHitMargin), p)) return Hit::captions;
    if (logo && containsHalfOpen(grown(*logo, kLogoHitMargin), p)) return Hit::logo;
    if (camera && containsHalfOpen(*camera, p)) {
        const double r = cameraRadius > 0 ? std::min(cameraRadius, 0.5) : 0;
        const double k = std::min(camera->width(), camera->height()) * r;
        if (k < 1) return Hit::camera;
        QPainterPath bubble;
        bubble.setFillRule(Qt::WindingFill);
        bubble.addRoundedRect(*camera, k, k);
        if (bubble.contains(p)) return Hit::camera;
    }
    if (cursor) {
        const QPointF centre(cursor->x() + 0.3 * cursorSize, cursor->y() + 0.4 * cursorSize);
        const QPointF d = p - centre;
        if (std::hypot(d.x(), d.y()) < std::max(kLeastCursorHitRadius, 0.75 * cursorSize)) return Hit::cursor;
    }
    return containsHalfOpen(screen, p) ? Hit::screen : Hit::background;
}

} // namespace vistrel

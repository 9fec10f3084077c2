#include "Render/frame/CameraClearance.h"

#include "Render/frame/RenderScene.h"
#include "Render/frame/StageGeometry.h"
#include "VistrelCore/engine/ProjectZooms.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vistrel::CameraClearance {
namespace {

constexpr double kCoveredElementShare = 0.4;

using Anchor = CameraStyle::Anchor;
// The bubble is never proposed for the centre: it would hide the middle of the screen.
constexpr std::array kCandidates = {Anchor::bottomRight, Anchor::bottomLeft,   Anchor::topRight,
                                    Anchor::topLeft,     Anchor::bottomCenter, Anchor::topCenter,
                                    Anchor::middleRight, Anchor::middleLeft};

// Where a normalised area is drawn in the frame of `g`, in target coordinates.
QRectF mapArea(const StageGeometry& g, const FrameRenderer& renderer, const NRect& a) {
    const QPointF p1 = renderer.canvasPoint({a.x, a.y}, g.screen);
    const QPointF p2 = renderer.canvasPoint({a.x + a.width, a.y + a.height}, g.screen);
    const QRectF flat(std::min(p1.x(), p2.x()), std::min(p1.y(), p2.y()), std::abs(p2.x() - p1.x()),
                      std::abs(p2.y() - p1.y()));
    return g.toTarget(g.zoomTransform.mapRect(flat));
}

double area(const QRectF& r) {
    return r.width() * r.height();
}

// The output time at which `click` is shown hidden under the bubble, if it is.
std::optional<double> coveredAt(const ClickEvent& click, const RenderScene& scene, QSize canvas) {
    if (click.button != MouseButton::left) return std::nullopt;
    const auto shown = scene.timeMap().keptOutputTime(click.t);
    if (!shown) return std::nullopt;
    if (scene.layout(click.t).to != LayoutSegment::Layout::pictureInPicture) return std::nullopt;

    const StageGeometry g = StageGeometry::make(scene, *shown, canvas, StageGeometry::TiltUse::ignore);
    const auto& bubbleUp = g.layout.cameraRect;
    if (!bubbleUp || !(bubbleUp->width() > 2) || !(bubbleUp->height() > 2)) return std::nullopt;
    const QRectF bubble = g.toTarget(*bubbleUp);

    const FrameRenderer renderer = StageGeometry::rendererOf(scene, canvas);
    const QPointF point = mapArea(g, renderer, {click.x, click.y, 0, 0}).topLeft();
    if (containsHalfOpen(bubble, point)) return shown;
    if (click.element && click.element->frame) {
        const QRectF element = mapArea(g, renderer, *click.element->frame);
        const QRectF overlap = element.intersected(bubble);
        if (!overlap.isEmpty() && area(element) > 1 && area(overlap) >= kCoveredElementShare * area(element))
            return shown;
    }
    return std::nullopt;
}

} // namespace

QRectF canvasRect(const RenderScene& scene, const NRect& area, double outputSeconds, QSize canvas) {
    const StageGeometry g = StageGeometry::make(scene, outputSeconds, canvas, StageGeometry::TiltUse::ignore);
    return mapArea(g, StageGeometry::rendererOf(scene, canvas), area);
}

std::vector<CoveredClick> coveredClicks(const std::vector<ClickEvent>& clicks, const RenderScene& scene,
                                        QSize canvas) {
    // Sorted by reference: ClickEvent is large, and the order of equal times is kept.
    std::vector<const ClickEvent*> left;
    for (const ClickEvent& click : clicks)
        if (click.button == MouseButton::left) left.push_back(&click);
    std::stable_sort(left.begin(), left.end(),
                     [](const ClickEvent* a, const ClickEvent* b) { return a->t < b->t; });
    std::vector<CoveredClick> covered;
    for (const ClickEvent* click : left)
        if (const auto shown = coveredAt(*click, scene, canvas)) covered.push_back({*click, *shown});
    return covered;
}

bool anyCovered(const std::vector<ClickEvent>& clicks, const RenderScene& scene, QSize canvas) {
    return std::any_of(clicks.begin(), clicks.end(),
                       [&](const ClickEvent& click) { return coveredAt(click, scene, canvas).has_value(); });
}

Result check(const Project& project, const InputLog& log, QSize canvas) {
    const CameraStyle& camera = project.look().camera;
    if (!project.media.camera || !camera.visible || log.clicks.empty()) return Result::none;

    const Project rendered = ProjectZooms::forRendering(project);
    const auto scene = RenderScene::make(rendered, QString(), log);
    Result result;
    result.covered = coveredClicks(log.clicks, *scene, canvas);
    if (result.covered.empty()) return Result::none;

    // With a custom position there is no current anchor to leave out.
    const bool atAnchor = !camera.customCenter;
    for (const Anchor candidate : kCandidates) {
        if (atAnchor && candidate == camera.anchor) continue;
        Project moved = rendered;
        Look look = moved.look();
        look.camera.anchor = candidate;
        look.camera.customCenter.reset();
        moved.setLook(look);
        const auto derived = RenderScene::deriving(*scene, moved);
        if (!anyCovered(log.clicks, *derived, canvas)) {
            result.anchor = candidate;
            break;
        }
    }
    return result;
}

} // namespace vistrel::CameraClearance

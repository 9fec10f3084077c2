#include "Render/frame/StageGeometry.h"

#include "Render/frame/DeviceChrome.h"
#include "VistrelCore/look/Perspective.h"

#include <algorithm>
#include <cmath>

namespace vistrel {
namespace {

constexpr double kTiltMargin = 0.03;       // of the canvas's shorter side, around the device frame
constexpr double kTiltRegionGrowth = 0.75; // of the screen region's size, on every side

QRectF grown(const QRectF& rect, double dx, double dy) {
    return rect.adjusted(-dx, -dy, dx, dy);
}

} // namespace

bool containsHalfOpen(const QRectF& rect, QPointF point) {
    const QRectF r = rect.normalized();
    return point.x() >= r.left() && point.x() < r.right() && point.y() >= r.top() && point.y() < r.bottom();
}

double StageGeometry::contentAspect(const Project& project) {
    const NRect& crop = project.look().crop;
    const double aspect = double(project.capture.pixelWidth) /
                          double(std::max<std::int64_t>(project.capture.pixelHeight, 1)) * crop.width /
                          std::max(crop.height, 0.0001);
    return std::isfinite(aspect) && aspect > 0 ? aspect : 16.0 / 9.0;
}

FrameRenderer StageGeometry::rendererOf(const RenderScene& scene, QSize canvas) {
    // A pointer that shares no ownership: the caller keeps the scene alive.
    return FrameRenderer(std::shared_ptr<const RenderScene>(std::shared_ptr<const RenderScene>(), &scene),
                         canvas);
}

StageGeometry StageGeometry::make(const RenderScene& scene, double outputSeconds, QSize canvas, TiltUse use) {
    StageGeometry g;
    g.canvas = canvas;
    g.outputSeconds = outputSeconds;
    g.seconds = scene.timeMap().sourceTime(outputSeconds);
    const FrameRenderer renderer = rendererOf(scene, canvas);
    g.layout = renderer.geometry(scene.layout(g.seconds).to);

    const Look& look = scene.project().look();
    const DeviceFrame device = look.edgeToEdge ? DeviceFrame::none : look.deviceFrame;
    const QRectF& region = g.layout.screenRegion;
    const double pad = g.layout.screenPadding;
    const QRectF padded = region.adjusted(pad, pad, -pad, -pad);
    g.screen = padded.width() > 1 && padded.height() > 1
                   ? DeviceChrome::screenRect(padded, device, contentAspect(scene.project()))
                   : region;

    const FrameRenderer::CameraView view = renderer.cameraState(g.layout, g.seconds, g.screen);
    g.zoomTransform = view.transform;
    g.zoomed = view.transform.mapRect(g.screen);
    g.zoom = view.zoom;
    if (use == TiltUse::ignore) return g;

    const double cover = scene.fullScreenCardCover(outputSeconds);
    const double visibility = cover <= 0 ? 1 : 1 - std::min(cover, 1.0);
    const auto tilt = renderer.screenTilt(g.seconds, g.layout, visibility);
    if (!tilt) return g;

    const double w = canvas.width();
    const double h = canvas.height();
    const double m = std::min(w, h);
    const QRectF chrome = DeviceChrome::frameRect(g.zoomed, device);
    const QRectF reach = grown(chrome, kTiltMargin * m, kTiltMargin * m)
                             .intersected(grown(region, kTiltRegionGrowth * region.width(),
                                                kTiltRegionGrowth * region.height()));
    if (reach.isEmpty()) return g;
    const QRectF extent(integralRect(reach));
    if (!(extent.width() > 2) || !(extent.height() > 2)) return g;
    const double focal = Perspective::kCameraDistanceFactor * std::max({w, h, 1.0});
    if (!Perspective::quad(extent, region.center(), *tilt, focal).isConvex()) return g;

    g.tilt = tilt;
    g.extent = extent;
    g.pivot = region.center();
    g.focal = focal;
    return g;
}

QPointF StageGeometry::project(QPointF up) const {
    return tilt ? Perspective::project(*tilt, up, pivot, focal) : up;
}

} // namespace vistrel

#pragma once

// Frames for the cursor, click-effect and annotation tests: an edge-to-edge look, so the
// 1920 x 1080 recording fills the 1920 x 1080 canvas one to one (a recorded point is one canvas
// pixel at zoom 1), with an input log of the test's choosing.

#include "FrameTestSupport.h"

#include "Render/frame/DeviceChrome.h"

#include <functional>

namespace vistrel::testing {

inline const QSize kCanvas{1920, 1080};

inline Project edgeToEdgeProject(const std::function<void(Look&)>& edit = {}) {
    Project project = fixtureProject();
    project.updateLook([&](Look& look) {
        look.edgeToEdge = true;
        if (edit) edit(look);
    });
    return project;
}

// The pointer resting at `point` from the start of the take.
inline InputLog restingAt(NPoint point, std::vector<ClickEvent> clicks = {}) {
    InputLog log;
    log.cursor.push_back({0, point.x, point.y, 0});
    log.clicks = std::move(clicks);
    return log;
}

inline ClickEvent leftClick(double t, NPoint at) {
    ClickEvent click;
    click.t = t;
    click.x = at.x;
    click.y = at.y;
    return click;
}

inline QImage renderAt(const Project& project, const InputLog& log, double seconds) {
    const FrameRenderer renderer(RenderScene::make(project, QString(), log), kCanvas);
    return renderer.renderFrame(gridRecording(), std::nullopt, seconds);
}

// The recording's own colour under a canvas pixel (image coordinates) at zoom 1.
inline QRgb recordedAt(int x, int y) {
    return cellColor(x * kCells / kCanvas.width(), y * kCells / kCanvas.height());
}

// `over` at `alpha` composited over the opaque `under`.
inline QRgb mixed(QRgb over, double alpha, QRgb under) {
    const auto channel = [&](int a, int b) { return int(std::lround(a * alpha + b * (1 - alpha))); };
    return qRgb(channel(qRed(over), qRed(under)), channel(qGreen(over), qGreen(under)),
                channel(qBlue(over), qBlue(under)));
}

// Where the screen lies on the canvas (y up) at a recording time, as the look pass works it out.
inline QRectF zoomedScreen(const FrameRenderer& renderer, double seconds) {
    const auto geometry = renderer.geometry(LayoutSegment::Layout::screenOnly);
    const QRectF content = DeviceChrome::screenRect(geometry.screenRegion, DeviceFrame::none, 16.0 / 9);
    return renderer.cameraState(geometry, seconds, content).transform.mapRect(content);
}

// A normalised recording point in canvas image coordinates at a recording time.
inline QPointF imagePoint(const FrameRenderer& renderer, NPoint point, double seconds) {
    const QPointF up = renderer.canvasPoint(point, zoomedScreen(renderer, seconds));
    return {up.x(), renderer.canvas().height() - up.y()};
}

inline QRgb pixelAt(const QImage& frame, QPointF imagePoint) {
    return frame.pixel(int(std::floor(imagePoint.x())), int(std::floor(imagePoint.y())));
}

} // namespace vistrel::testing

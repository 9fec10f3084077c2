#pragma once

// Where the screen layer of one frame lands on the canvas, worked out the way the look pass
// draws it: the layout being entered (transitions are not blended), the screen fitted inside its
// padding and device frame, the virtual camera's zoom and, when it can be drawn, the tilt. The
// editor's stage geometry (preview targets, on-video handles, camera clearance) is built on it.
//
// Render coordinates: canvas pixels, origin bottom left, y up (CanvasSpace.h). The editor's
// target coordinates put the origin at the top left with y down; toTarget() converts.

#include "Render/frame/CameraLayout.h"
#include "Render/frame/FrameRenderer.h"
#include "Render/frame/RenderScene.h"
#include "VistrelCore/look/Tilt.h"

#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QTransform>

#include <memory>
#include <optional>

namespace vistrel {

struct StageGeometry {
    enum class TiltUse { ignore, apply };

    QSize canvas;
    double outputSeconds = 0;
    double seconds = 0;            // recording time shown
    CameraLayout::Geometry layout; // of the layout in force (the one being entered)
    QRectF screen;                 // the unzoomed screen rectangle
    QTransform zoomTransform;      // the camera's zoom on the canvas
    QRectF zoomed;                 // the screen rectangle through that zoom
    double zoom = 1;
    // Present only when the tilt can be drawn; the extent is the tilted layer's clip rectangle.
    std::optional<Tilt> tilt;
    QRectF extent;
    QPointF pivot; // the centre of the screen region
    double focal = 1;

    static StageGeometry make(const RenderScene& scene, double outputSeconds, QSize canvas, TiltUse use);

    // Width over height of the cropped capture; 16:9 when that is unusable.
    static double contentAspect(const Project& project);

    // A renderer of `scene` for its geometry functions; the scene must outlive it.
    static FrameRenderer rendererOf(const RenderScene& scene, QSize canvas);

    // A flat point as drawn with the tilt; unchanged when flat.
    QPointF project(QPointF up) const;

    QPointF toTarget(QPointF up) const { return {up.x(), canvas.height() - up.y()}; }
    QRectF toTarget(const QRectF& up) const {
        return {up.x(), canvas.height() - up.y() - up.height(), up.width(), up.height()};
    }
};

// Whether `point` lies in `rect`, counting the minimum edges and not the maximum ones.
bool containsHalfOpen(const QRectF& rect, QPointF point);

} // namespace vistrel

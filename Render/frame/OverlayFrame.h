#pragma once

// The geometry behind the editor's on-video handles: for one output time, the mapping between
// normalised recording coordinates and the stage's target coordinates (canvas pixels, origin
// top left, y down), after crop, zoom, device frame, layout and tilt, and one target per
// annotation and privacy mask shown then. The conversions map points, deltas and rectangles
// both ways while the user drags.
//
// Perspective is applied in render coordinates (y up): a target point is flipped, projected
// and flipped back. Pure functions apart from the pill size cache, which is thread-safe.

#include "VistrelCore/look/Tilt.h"
#include "VistrelCore/project/Annotation.h"
#include "VistrelCore/project/NPoint.h"
#include "VistrelCore/project/NRect.h"
#include "VistrelCore/project/PrivacyMask.h"

#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QUuid>

#include <array>
#include <optional>
#include <vector>

namespace vistrel {

class RenderScene;

struct OverlayFrame {
    enum class Kind { text, arrow, box, spotlight, blur, prop };

    struct Target {
        QUuid id;
        Kind kind = Kind::box;
        QRectF frame;                // bounds as drawn
        std::optional<QPointF> tail; // arrows only
        std::optional<QPointF> head;
        // When tilted: the drawn corners of the flat rectangle's top left, top right, bottom
        // right and bottom left; absent when flat and for arrows.
        std::optional<std::array<QPointF, 4>> corners;
        double rotation = 0; // props only, degrees

        bool operator==(const Target&) const = default;

        // Hit by a view point within `tolerance` pixels.
        bool contains(QPointF point, double tolerance) const;
    };

    // The drawn frame and corners of a flat rectangle.
    struct Drawn {
        QRectF frame;
        std::optional<std::array<QPointF, 4>> corners;
        bool operator==(const Drawn&) const = default;
    };

    QSizeF canvas;
    QRectF content; // the zoomed screen before tilt: where the cropped capture lands
    QRectF region;  // the layout's screen region
    NRect crop;
    double zoom = 1;
    std::vector<Target> targets; // drawing order
    std::optional<Tilt> tilt;
    QPointF pivot; // (0, 0) when flat
    double focal = 1;

    bool operator==(const OverlayFrame&) const = default;

    // The frame at `outputSeconds`; absent lists mean the scene project's own.
    static OverlayFrame make(const std::optional<std::vector<Annotation>>& annotations,
                             const std::optional<std::vector<PrivacyMask>>& masks, const RenderScene& scene,
                             double outputSeconds, QSize canvas);

    // ---- Conversions (a view point is as shown, after the tilt) --------------------------------
    QPointF project(QPointF flat) const;
    // The flat point that lands at `view`; unchanged when flat or when there is none.
    QPointF unproject(QPointF view) const;
    QPointF viewPoint(NPoint point) const;
    QPointF flatViewPoint(NPoint point) const;
    NPoint normalizedPoint(QPointF view) const;
    // The normalised delta of a drag by `delta` starting at `start`; `flat` ignores the tilt.
    QPointF normalizedDelta(QPointF delta, QPointF start, bool flat) const;
    // The untilted bounds of a view rectangle as fractions (x, y, width, height) of the content.
    QRectF contentFractions(const QRectF& view) const;
    // The size of a text annotation's pill as fractions of the content.
    QSizeF normalized(const Annotation& annotation) const;
    Drawn tiltedFrame(const QRectF& flat) const;
    Drawn areaFrame(const NRect& area) const;
    // The text pill's size in canvas pixels, cached by text, font size and width.
    static QSizeF pillSize(const Annotation& annotation, QSizeF canvas, double zoom);

    // ---- Hit testing -------------------------------------------------------------------------
    // The topmost target containing the point.
    std::optional<Target> target(QPointF point, double tolerance) const;
    static double distance(QPointF point, QPointF segmentStart, QPointF segmentEnd);
};

} // namespace vistrel

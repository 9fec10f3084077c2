#pragma once

#include "VistrelCore/project/NPoint.h"
#include "VistrelCore/project/NRect.h"
#include "VistrelCore/shots/ShotLook.h"

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QTransform>

#include <optional>

namespace vistrel {

// Where a shot lands on its rendered canvas. Canvas coordinates are output pixels with the
// origin at the top left; image coordinates are normalised over the original picture. A point
// of the shot is one captured pixel over the capture scale; the output has `outputScale` pixels
// per point.
struct ShotLayout {
    static constexpr double kMinCaptureScale = 0.25;
    // A window frame's title bar, in points of the shot.
    static constexpr double kTitleBarPoints = 28;

    QSize canvasSize;
    QRectF content; // the shown part of the picture on the canvas
    QRect crop;     // the shown part of the picture, in its pixels
    QSize originalSize;
    double captureScale = 1; // at least kMinCaptureScale
    double outputScale = 1;  // canvas pixels per point

    // The layout of a picture of `originalSize` pixels cropped to `crop` (whole picture when
    // none) in `look` (drawn bare when none) at `outputScale` pixels per point, which is rounded to
    // a whole number of at least 1. Non-finite or out-of-range values are clamped, and a canvas
    // beyond `maxPixel` on its longer side is scaled down (fractional scale) to fit.
    static ShotLayout make(QSize originalSize, double captureScale, const std::optional<NRect>& crop,
                           const std::optional<ShotLook>& look, double outputScale,
                           std::optional<int> maxPixel = std::nullopt);

    // The same layout on a canvas `k` times the size (an editor's view of a preview at another size).
    ShotLayout scaled(double k) const;

    // How many canvas pixels one point of the shot takes (strokes and fonts scale with it).
    double displayScale() const { return outputScale; }

    QPointF canvasPoint(NPoint imagePoint) const;
    NPoint imagePoint(QPointF canvasPoint) const;
    QRectF canvasRect(const NRect& imageRect) const;
    NRect imageRect(const QRectF& canvasRect) const;

    // The window frame's title bar above the content, when the look draws one.
    std::optional<QRectF> titleBar;
    // The frame's outer rectangle (title bar and content, or the device around the content).
    QRectF frame;
    // When the shot is drawn tilted: maps the flat canvas positions above onto the tilted picture.
    std::optional<QTransform> tilt;
};

} // namespace vistrel

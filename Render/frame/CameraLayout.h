#pragma once

// Where the screen and the camera picture go on the output canvas for each camera layout, the
// picture-in-picture bubble's place, size and rounding, and the camera picture's background
// effect. Canvas pixels with the origin at the bottom left and y up (see CanvasSpace.h). Pure
// functions.

#include "Render/frame/CameraPicture.h"
#include "VistrelCore/look/CameraStyle.h"
#include "VistrelCore/look/Look.h"
#include "VistrelCore/project/LayoutSegment.h"
#include "VistrelCore/project/NPoint.h"
#include "VistrelCore/project/RGBAColor.h"

#include <QImage>
#include <QRectF>
#include <QSizeF>

#include <optional>

namespace vistrel::CameraLayout {

struct Geometry {
    QRectF screenRegion;              // the part of the canvas given to the screen layer
    std::optional<QRectF> cameraRect; // absent when no camera is shown
    double cameraRadius = 0;          // corner radius as a fraction 0...0.5 of the camera's shorter side
    double zoomWeight = 1;            // how much of the camera zoom and tilt the screen takes
    double screenPadding = 0;         // pixels the screen keeps inside its region on every side

    bool operator==(const Geometry&) const = default;
};

// The arrangement of `layout`; without a camera recording, or with the camera hidden, the screen
// takes the whole canvas whatever the layout.
Geometry arrange(LayoutSegment::Layout layout, const Look& look, bool hasCamera, QSizeF canvas);

// The picture-in-picture bubble: by the custom centre when set, else by the anchor, kept inside
// the margins.
QRectF geometry(const Look& look, QSizeF canvas);
QSizeF bubbleSize(const Look& look, QSizeF canvas);

double cornerRadius(const CameraStyle& style);
double defaultCornerRadius(CameraStyle::Shape shape);
double splitCornerRadius(const CameraStyle& style);

// The anchor nearest to a normalised point (x right, y down); ties keep the earlier anchor.
CameraStyle::Anchor nearestAnchor(NPoint point);

// The person in one camera picture on its own as a mask (white where the person is, of the
// cut's size: PersonMasker::single); nothing when no person is found.
std::optional<QImage> personMask(const QImage& camera);

// The camera picture with its background blurred, replaced by `color` or removed, wherever
// `mask` is dark; the person (white in the mask) stays. The mask may be of any size: it is
// stretched over the picture. `none` returns the picture.
QImage replaceBackground(CameraStyle::BackgroundEffect effect, const QImage& camera, const RGBAColor& color,
                         const QImage& mask);

// replaceBackground with the picture's person mask, or, when no one looked for the person
// (CameraPicture::personMask), with personMask of the picture alone; the picture unchanged when
// there is no person.
QImage applyBackgroundEffect(CameraStyle::BackgroundEffect effect, const CameraPicture& camera,
                             const RGBAColor& color);

} // namespace vistrel::CameraLayout

#pragma once

#include "VistrelCore/project/RGBAColor.h"

#include <QImage>
#include <QPointF>
#include <QRectF>

#include <span>

namespace vistrel::imageops {

// One layer of a shadow: the shape's alpha, tinted, blurred and moved.
struct ShadowLayer {
    RGBAColor color = RGBAColor::black; // its alpha multiplies the opacity
    double opacity = 1;                 // clamped to 0...1, so 1.25 x a full opacity stays solid
    double sigma = 0;                   // Gaussian blur in pixels
    QPointF offset;                     // image pixels, y downwards: (15, 15) is right and down

    bool operator==(const ShadowLayer&) const = default;
};

// The shadow of an arbitrary shape (its alpha channel), with the layers drawn in order, each
// over the ones before, and cropped to the shape image's size. Parts of the blur that come in
// from beyond the shape image's edges are included. A layer whose opacity is NaN or zero, or
// whose sigma or offset is not finite, adds nothing; a negative sigma means no blur.
QImage dropShadow(const QImage& shape, std::span<const ShadowLayer> layers);

struct RoundedRectShadowLayer {
    QRectF rect;           // image pixels; may reach far beyond the canvas
    double cornerRadius{}; // capped at half the shorter side
    ShadowLayer shadow;

    bool operator==(const RoundedRectShadowLayer&) const = default;
};

// The shadow of one or more rounded rectangles on a canvas of `canvas` pixels, layered as for
// dropShadow. Each rectangle is drawn straight into the blur's working plane, so the cost
// depends on the part of the shadow that reaches the canvas, not on the rectangle's size. A
// layer with an empty or non-finite rectangle adds nothing; a canvas outside the image limits
// gives a null image.
QImage roundedRectShadow(QSize canvas, std::span<const RoundedRectShadowLayer> layers);

// The same shadow composited straight over `target` (ARGB32 premultiplied), within `area` only,
// with no image of the shadow made: a frame draws the shadow around its screen without a second
// canvas in memory.
void drawRoundedRectShadow(QImage& target, const QRect& area, std::span<const RoundedRectShadowLayer> layers);

} // namespace vistrel::imageops

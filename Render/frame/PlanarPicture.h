#pragma once

// Drawing straight into a video stream's own pictures (8-bit 4:2:0, BT.709 in limited range),
// for the frames of an export made of the stage, the screen and small overlays: the still parts
// come converted once, the screen is resampled plane by plane from its decoded planes, the
// camera's blurs run over the planes, and the small overlays are drawn in RGB in boxes of their
// own and blended in. Compositing is linear and the
// colour conversion affine, so a picture drawn here is the RGB drawing converted, to within a
// few codes of rounding (and the RGB drawing's clamp of colours outside its gamut).

#include "Render/frame/ScaledPicture.h"

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>

#include <cstdint>

namespace vistrel {

// Three planes: luma `width` x `height`, then Cb and Cr at half the size (rounded up).
struct PlanarPicture {
    uint8_t* data[3] = {nullptr, nullptr, nullptr};
    int stride[3] = {0, 0, 0};
    int width = 0;
    int height = 0;
};

struct PlanarSource {
    const uint8_t* data[3] = {nullptr, nullptr, nullptr};
    int stride[3] = {0, 0, 0};
    int width = 0;
    int height = 0;
};

// An RGB picture of even size converted once into the planes, kept in one Grayscale8 image
// `width` x `height * 3 / 2`: the luma rows, then rows holding Cb in their left half and Cr in
// their right half. Null for an odd or null picture.
QImage planarImage(const QImage& rgb);
PlanarSource planesOf(const QImage& planar);

// Converts the part `area` (even bounds) of an RGB picture into the same place of `to`.
void convertInto(const QImage& rgb, const QRect& area, const PlanarPicture& to);

// Copies every plane of `from` into `to`, of the same size.
void copyPlanes(const PlanarSource& from, const PlanarPicture& to);

// drawScaledPicture's drawing (the same sampling positions and edge coverage) of the opaque
// planes `picture` onto the planes `frame`, whose pixel (0, 0) is the canvas's: luma per pixel,
// chroma per sample with the mean coverage of its two by two pixels. Only for pictures that
// drawScaledPicture would draw from their own pixels (scaledPictureReduction 1).
void drawScaledPlanes(const PlanarPicture& frame, const PlanarSource& picture, const QRect& crop,
                      const RoundedTarget& target);

// The camera's motion blur (imageops::motionBlur) of the planes: luma at the radius, chroma at
// half of it on its half-size planes.
void motionBlurPlanes(const PlanarPicture& frame, double angleRadians, double radius);

// The camera's zoom blur (imageops::zoomBlur) of the planes, its centre in pixels of the luma.
void zoomBlurPlanes(const PlanarPicture& frame, QPointF centre, double amount);

// Blends `layer` (premultiplied ARGB32, even size) over the planes at `at` (even), as the layer
// drawn over the RGB frame and converted would be. The layer lies inside the frame.
void blendLayer(const PlanarPicture& frame, const QImage& layer, QPoint at);
// The same in two steps, for a layer blended into many frames: the layer converted (its planes
// and alpha, one Grayscale8 image; null for a layer blendLayer would not take), then blended.
QImage planarLayer(const QImage& layer);
void blendPlanarLayer(const PlanarPicture& frame, const QImage& converted, QPoint at);

} // namespace vistrel

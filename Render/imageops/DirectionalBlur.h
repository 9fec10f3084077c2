#pragma once

#include "Render/imageops/EdgeMode.h"

#include <QImage>
#include <QPointF>

namespace vistrel::imageops {

// A blur along one direction, as of the camera moving during the exposure: every pixel
// becomes the average of the image along a straight segment through it, `radius` pixels to
// either side (a smear 2 x radius long), in the direction `angleRadians` measured from the
// x axis towards y (downwards on screen, so a positive angle turns clockwise as seen). The
// result has the image's size. A radius that is NaN, zero or negative, or an angle that is not
// finite, returns the image unchanged; radii beyond the image's longer side are clamped to it.
// The cost does not grow with the radius.
QImage motionBlur(const QImage& image, double angleRadians, double radius, EdgeMode edges = EdgeMode::Clamp);
// The same blur written into the image itself (converted to ARGB32 premultiplied first where it
// is not), with no second image of its size: the frames of an export are blurred this way.
void motionBlurInPlace(QImage& image, double angleRadians, double radius, EdgeMode edges = EdgeMode::Clamp);

// Largest zoom-blur amount: the smear then reaches as far as the centre.
inline constexpr double kMaxZoomAmount = 100;

// A blur towards and away from `center` (image pixels, may lie outside the image), as of the
// camera zooming during the exposure: every pixel becomes the average of the image along the
// line through the centre, over `amount` percent of its distance from the centre, half on
// either side. The renderer's amounts of up to 4 smear a point 500 pixels from the centre over
// 20 pixels. An amount or centre that is not finite, or an amount of zero or less, returns the
// image unchanged; amounts above kMaxZoomAmount and centres more than a million pixels out are
// clamped. Smears shorter than two pixels everywhere are left out.
QImage zoomBlur(const QImage& image, QPointF center, double amount, EdgeMode edges = EdgeMode::Clamp);
// The same blur written into the image itself, like motionBlurInPlace.
void zoomBlurInPlace(QImage& image, QPointF center, double amount, EdgeMode edges = EdgeMode::Clamp);

} // namespace vistrel::imageops

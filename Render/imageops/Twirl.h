#pragma once

#include "Render/imageops/EdgeMode.h"

#include <QImage>
#include <QPointF>

namespace vistrel::imageops {

// A swirl about `center` (image pixels): content at distance d < radius from the centre turns
// by angleRadians x (1 - d / radius)^2, counter-clockwise as seen for positive angles, so the
// centre turns by the full angle and the turn fades smoothly to nothing at the radius; the
// rest of the image stays in place. Samples are read bilinearly, beyond the image per `edges`.
// A centre, radius or angle that is not finite, or a radius of zero or less, returns the image
// unchanged; centres more than a million pixels out and radii beyond four million are clamped.
QImage twirl(const QImage& image, QPointF center, double radius, double angleRadians,
             EdgeMode edges = EdgeMode::Clamp);

} // namespace vistrel::imageops

#pragma once

#include "Render/imageops/EdgeMode.h"

#include <QImage>

namespace vistrel::imageops::detail {

// Blurs a plane in place with three box passes along each axis whose combined variance is
// sigma², an approximation of a Gaussian of that standard deviation. The two samples just past
// each box's integer radius get a fractional weight, so any sigma is matched exactly rather
// than rounded to odd box widths. Work grows with sigma; callers reduce the resolution first
// for large ones (BlurPlan). The plane is Format_ARGB32_Premultiplied or Format_Alpha8.
void boxBlur(QImage& plane, double sigma, EdgeMode edges);

} // namespace vistrel::imageops::detail

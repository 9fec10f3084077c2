#pragma once

#include "Render/imageops/EdgeMode.h"

#include <QImage>
#include <QRect>

namespace vistrel::imageops {

// Larger blurs are clamped to this (they are uniform long before).
inline constexpr double kMaxBlurSigma = 4096;

// A Gaussian blur of standard deviation `sigma` in pixels (the look's blur sizes, such as
// 0.012 of the recording's longer side for a privacy blur, are sigmas). The result has the
// image's size; beyond the image the blur reads per `edges`: Clamp for pictures, Transparent
// for shapes. A sigma that is NaN, zero or negative returns the image unchanged.
//
// Three box passes per axis approximate the Gaussian (within a few levels of a direct one);
// from sigma 5 on they run at a resolution reduced by about sigma / 2.5 and the result is
// interpolated back, so the cost hardly grows with sigma.
QImage gaussianBlur(const QImage& image, double sigma, EdgeMode edges = EdgeMode::Clamp);

// The same blur computed only for `region` (image pixels), for patches such as a blurred
// privacy mask: the image around the region is read as far as the blur reaches. The result has
// the region's size and is transparent where the region lies outside the image. A region that
// is empty or larger than the image limits gives a null image.
QImage gaussianBlurRegion(const QImage& image, double sigma, EdgeMode edges, const QRect& region);

} // namespace vistrel::imageops

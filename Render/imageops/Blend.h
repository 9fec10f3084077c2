#pragma once

#include <QImage>

namespace vistrel::imageops {

// `foreground` where the mask is white, `background` where it is black, and the mix in
// between, weighted by the mask's luminance (0.2126 r + 0.7152 g + 0.0722 b of its
// premultiplied pixels, so a transparent mask counts as black). The result has the
// background's size; beyond the foreground's or the mask's extent they read as transparent
// and black.
QImage blendWithMask(const QImage& foreground, const QImage& background, const QImage& mask);

// A cross-fade: `from` at fraction 0, `to` at fraction 1, each pixel mixed linearly in between.
// The fraction is clamped to 0...1 and NaN counts as 0. The result covers both images (the
// larger width and height); beyond an image's extent it reads as transparent.
QImage dissolve(const QImage& from, const QImage& to, double fraction);

} // namespace vistrel::imageops

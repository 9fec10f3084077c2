#pragma once

#include <QImage>
#include <QSize>

#include <cstdint>

namespace vistrel::imageops {

enum class NoiseKind {
    Grey,   // one random level per pixel in red, green and blue alike
    Colour, // independent random red, green and blue
};

// Opaque random noise, uniform over 0...255 per channel. Each pixel depends only on the seed
// and its position, so the same seed gives byte-identical images, and a larger image of the
// same seed contains the smaller one at its top left. A size that is empty or beyond the image
// limits gives a null image.
QImage noiseImage(QSize size, uint64_t seed, NoiseKind kind = NoiseKind::Grey);

} // namespace vistrel::imageops

#pragma once

#include <QImage>

namespace vistrel::imageops::detail {

// The 32-bit image mirrored about its main diagonal: pixel (x, y) moves to (y, x).
QImage transposed(const QImage& image);

} // namespace vistrel::imageops::detail

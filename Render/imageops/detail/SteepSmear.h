#pragma once

#include "Render/imageops/EdgeMode.h"

#include <QImage>

namespace vistrel::imageops::detail {

// The motion smear along lines steeper than 45 degrees, without transposing the image: lines
// that move `slope` (-1 ... 1) columns per row, averaged over `halfLength` rows to either side
// of each pixel. `source` is ARGB32 premultiplied; the result has its size and format.
QImage smearAlongColumns(const QImage& source, double slope, double halfLength, EdgeMode edges);

} // namespace vistrel::imageops::detail

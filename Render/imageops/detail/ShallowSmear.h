#pragma once

#include "Render/imageops/EdgeMode.h"

#include <QImage>

namespace vistrel::imageops::detail {

// The motion smear along lines up to 45 degrees: lines that move `slope` (-1 ... 1) rows per
// column, averaged over `halfLength` columns to either side of each pixel. `source` is ARGB32
// premultiplied; the result has its size and format.
QImage smearAlongRows(const QImage& source, double slope, double halfLength, EdgeMode edges);

} // namespace vistrel::imageops::detail

#pragma once

#include "Render/imageops/EdgeMode.h"

#include <QImage>

namespace vistrel::imageops::detail {

// The motion smear along lines up to 45 degrees: lines that move `slope` (-1 ... 1) rows per
// column, averaged over `halfLength` columns to either side of each pixel. `source` is ARGB32
// premultiplied; `out` has its size and format and may be the source itself.
void smearAlongRows(const QImage& source, double slope, double halfLength, EdgeMode edges, QImage& out);

} // namespace vistrel::imageops::detail

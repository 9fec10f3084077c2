#pragma once

#include "Render/imageops/EdgeMode.h"

#include <QImage>

namespace vistrel::imageops::detail {

// The motion smear along lines that run straight down the columns or along the rows, averaged
// over `halfLength` pixels to either side of each pixel. The same bytes as the sheared smears
// give for such lines, without shearing or transposing anything. `source` is ARGB32
// premultiplied; `out` has its size and format and may be the source itself.
void smearStraightDown(const QImage& source, double halfLength, EdgeMode edges, QImage& out);
void smearStraightAcross(const QImage& source, double halfLength, EdgeMode edges, QImage& out);

} // namespace vistrel::imageops::detail

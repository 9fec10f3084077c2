#pragma once

#include "Render/imageops/EdgeMode.h"

#include <QImage>
#include <QPointF>

namespace vistrel::imageops::detail {

// The mean of two bilinear copies of `source` (ARGB32 premultiplied) scaled about `center` by
// 1 - spread and by 1 + spread (spread 0 ... 1). Pixels read from past the image repeat its
// edge (Clamp) or are empty (Transparent). `out` must have the source's size and format and
// be another image; it is written over.
void scaledPairMean(const QImage& source, QPointF center, double spread, EdgeMode edges, QImage& out);

} // namespace vistrel::imageops::detail

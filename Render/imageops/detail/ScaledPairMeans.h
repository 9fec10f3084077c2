#pragma once

#include "Render/imageops/EdgeMode.h"

#include <QImage>
#include <QPointF>

#include <vector>

namespace vistrel::imageops::detail {

// Passes over `source` (ARGB32 premultiplied), one per spread (each 0 ... 0.5), that leave every
// pixel the mean of the samples of passes each making the mean of two bilinear copies of the
// previous pass scaled about `center` by 1 - spread and by 1 + spread; the last pass goes into `out` (the
// source's size and format; it may be the source itself). Pixels read from past the image repeat its edge
// (Clamp) or are empty (Transparent). There is at least one spread.
void scaledPairMeans(const QImage& source, QPointF center, const std::vector<double>& spreads, EdgeMode edges,
                     QImage& out);

} // namespace vistrel::imageops::detail

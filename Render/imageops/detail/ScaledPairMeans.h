#pragma once

#include "Render/imageops/EdgeMode.h"

#include <QImage>
#include <QPointF>

#include <vector>

namespace vistrel::imageops::detail {

// Passes over `source` (ARGB32 premultiplied), one per spread (each 0 ... 1), each making the
// mean of two bilinear copies of the previous pass scaled about `center` by 1 - spread and by
// 1 + spread. Pixels read from past the image repeat its edge (Clamp) or are empty
// (Transparent). No spreads return the source.
QImage scaledPairMeans(const QImage& source, QPointF center, const std::vector<double>& spreads,
                       EdgeMode edges);

} // namespace vistrel::imageops::detail

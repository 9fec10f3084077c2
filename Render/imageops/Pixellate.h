#pragma once

#include <QImage>
#include <QPointF>
#include <QRect>

namespace vistrel::imageops {

// Pixellation: the image divided into square cells `cellSize` pixels wide, each filled with the
// average of its pixels. One cell corner lies on `gridOrigin` (image pixels), so a patch whose
// grid is tied to a moving mask's corner moves with it instead of shimmering. A pixel belongs
// to the cell that holds its centre; cells at the border average the pixels inside the image.
// A cell size that is NaN or below 1 leaves the image as it is; one larger than the image's
// longer side is clamped to it. A grid origin that is not finite counts as (0, 0).
QImage pixellate(const QImage& image, double cellSize, QPointF gridOrigin);

// The same pixellation computed only for `region` (image pixels), for a privacy patch: cells
// that straddle the region's border still average their whole area of the image. The result
// has the region's size and is transparent where the region lies outside the image. A region
// that is empty or larger than the image limits gives a null image.
QImage pixellateRegion(const QImage& image, double cellSize, QPointF gridOrigin, const QRect& region);

} // namespace vistrel::imageops

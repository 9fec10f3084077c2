#pragma once

#include "Render/imageops/EdgeMode.h"

#include <QImage>

namespace vistrel::imageops::detail {

class HeldRows;

// The motion smear along lines steeper than 45 degrees, without transposing the image: lines
// that move `slope` (-1 ... 1) columns per row, averaged over `halfLength` rows to either side
// of each pixel. `source` is ARGB32 premultiplied; `out` has its size and format and may be the
// source itself.
void smearAlongColumns(const QImage& source, double slope, double halfLength, EdgeMode edges, QImage& out);

// Part of an image smeared as the whole would be: rows firstRow ... endRow - 1 of the
// smear, where row v of the source lies at v + rowOrigin along the lines. The rows the box
// reaches past firstRow ... endRow - 1 must be in the source.
struct ColumnSmearPart {
    int firstRow = 0;
    int endRow = 0;
    int rowOrigin = 0;
};
// Makes the part's rows as rows 0 ... endRow - firstRow - 1 of `out`. Made into the source
// itself, the part must be all of it from row 0: rows are held while later ones read the source
// rows they replace.
void smearAlongColumns(const QImage& source, double slope, double halfLength, EdgeMode edges,
                       const ColumnSmearPart& part, HeldRows& out);

} // namespace vistrel::imageops::detail

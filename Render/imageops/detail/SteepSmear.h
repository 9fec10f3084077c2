#pragma once

#include "Render/imageops/EdgeMode.h"

#include <QImage>

#include <cstdint>

namespace vistrel::imageops::detail {

class RowTarget;

// The motion smear along lines steeper than 45 degrees, without transposing the image: lines
// that move `slope` (-1 ... 1) columns per row, averaged over `halfLength` rows to either side
// of each pixel. `source` is ARGB32 premultiplied; `out` has its size and format and may be the
// source itself.
void smearAlongColumns(const QImage& source, double slope, double halfLength, EdgeMode edges, QImage& out);

// The rows a smear reads, ARGB32 premultiplied: `height` rows of `width` pixels. While it makes
// row u the smear asks for rows u - reach ... u + reach alone, reach the box's radius plus one,
// so rows may be made as they are first asked for and dropped once behind that window.
class SmearSource {
public:
    SmearSource(int width, int height) : width(width), height(height) {}
    virtual ~SmearSource() = default;
    virtual const uint32_t* row(int y) = 0;

    const int width, height;
};

// The same smear of rows made elsewhere, its rows 0 ... source.height - 1 handed to `out` as
// they are made.
void smearAlongColumns(SmearSource& source, double slope, double halfLength, EdgeMode edges, RowTarget& out);

} // namespace vistrel::imageops::detail

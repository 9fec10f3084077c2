#pragma once

#include "Render/imageops/EdgeMode.h"

#include <QImage>
#include <QPoint>

#include <cstdint>
#include <vector>

namespace vistrel::imageops::detail {

// How a Gaussian of a given sigma is computed: on a plane reduced by `factor` in each
// direction (box averages of factor x factor pixels), blurred there with `reducedSigma`, and
// brought back by bilinear interpolation. The reduction and the interpolation blur a little
// themselves; reducedSigma leaves room for that, so the total spread matches sigma. Large
// blurs thus cost about the same as a blur of sigma 4 to 8.
struct BlurPlan {
    int factor = 1;
    double reducedSigma = 0;
};
BlurPlan planBlur(double sigma);

// A plane reduced by `factor`: cell (i, j) covers the full-resolution pixels from
// origin + (i, j) * factor, `factor` wide and high.
struct ReducedPlane {
    QImage image; // Format_ARGB32_Premultiplied or Format_Alpha8, like the source
    QPoint origin;
    int factor = 1;
};

// Box averages of `source` (ARGB32 premultiplied or Alpha8) over factor x factor cells,
// with `margin` cells added on every side. Cells that reach past the source count the missing
// pixels as copies of the edge pixels (Clamp) or as empty (Transparent); margin cells repeat
// the edge cells (Clamp) or are empty (Transparent).
ReducedPlane reduceByBoxes(const QImage& source, int factor, int margin, EdgeMode edges);

// One output coordinate's two source samples and their weights (of 256).
struct AxisTap {
    int first = 0;
    int second = 0;
    uint32_t firstWeight = 0;
    uint32_t secondWeight = 0;
};

// For outputs o = 0 ... count - 1, the source position start + o * step (in source pixels,
// integers at pixel centres) split into two neighbouring samples. Samples outside 0 ...
// sourceCount - 1 are clamped to the edge (Clamp) or get no weight (Transparent).
std::vector<AxisTap> axisTaps(int count, double start, double step, int sourceCount, EdgeMode edges);

// Bilinear sampling of a plane (ARGB32 premultiplied or Alpha8) one output row at a time. Each
// source row is interpolated across once, to the output's width, and kept while the output
// rows that need it are made; the rows are then mixed in one plain loop.
class BilinearRows {
public:
    BilinearRows(const QImage& source, std::vector<AxisTap> columns);

    // Writes the output row sampled at `rowTap` into `out` (columns.size() pixels, the source's
    // bytes per pixel).
    void row(const AxisTap& rowTap, uchar* out);

private:
    // Source row `index` interpolated across, evicting neither it nor row `keep`.
    const uchar* widened(int index, int keep);

    struct WidenedRow {
        int index = -1;
        std::vector<uint32_t> words; // the output row's bytes
    };

    QImage source_;
    std::vector<AxisTap> columns_;
    int channels_;
    WidenedRow rows_[2];
};

} // namespace vistrel::imageops::detail

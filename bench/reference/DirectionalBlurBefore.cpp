#include "bench/reference/DirectionalBlurBefore.h"

#include "Render/imageops/DirectionalBlur.h"
#include "Render/imageops/ImageLimits.h"
#include "Render/imageops/detail/FixedDivisor.h"
#include "Render/imageops/detail/PixelMath.h"
#include "Render/imageops/detail/Resampling.h"
#include "Render/imageops/detail/RowMixKernels.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace vistrel::bench {
namespace {

using namespace imageops;
using namespace imageops::detail;

// The 32-bit image mirrored about its main diagonal: pixel (x, y) moves to (y, x).
QImage transposed(const QImage& image) {
    QImage out(image.height(), image.width(), image.format());
    // Tiles keep both the reads and the writes within a few cache lines.
    constexpr int kTile = 32;
    uchar* bits = out.bits();
    const qsizetype stride = out.bytesPerLine();
    for (int y0 = 0; y0 < image.height(); y0 += kTile)
        for (int x0 = 0; x0 < image.width(); x0 += kTile) {
            const int y1 = std::min(y0 + kTile, image.height()), x1 = std::min(x0 + kTile, image.width());
            for (int y = y0; y < y1; ++y) {
                const auto* row = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
                for (int x = x0; x < x1; ++x)
                    reinterpret_cast<uint32_t*>(bits + x * stride)[y] = row[x];
            }
        }
    return out;
}

// Row pointers of the source and the result, possibly in reverse order, so that the smear
// always runs down to the right. The source rows reach two rows past each edge, filled per
// EdgeMode, so reading them needs no checks.
struct Rows {
    std::vector<const uint32_t*> in; // in[y + 2] for y in -2 ... height + 1
    std::vector<uint32_t*> out;
    std::vector<uint32_t> empty;
};

Rows rowsOf(const QImage& source, QImage& out, bool reversed, EdgeMode edges) {
    Rows rows;
    const int height = source.height();
    rows.empty.assign(source.width(), 0);
    const auto sourceRow = [&](int y) -> const uint32_t* {
        if (y < 0 || y >= height) {
            if (edges == EdgeMode::Transparent) return rows.empty.data();
            y = std::clamp(y, 0, height - 1);
        }
        return reinterpret_cast<const uint32_t*>(source.constScanLine(reversed ? height - 1 - y : y));
    };
    for (int y = -2; y <= height + 1; ++y)
        rows.in.push_back(sourceRow(y));
    for (int y = 0; y < height; ++y)
        rows.out.push_back(reinterpret_cast<uint32_t*>(out.scanLine(reversed ? height - 1 - y : y)));
    return rows;
}

// The smear along lines that drop `slope` rows (0...1) per column, `halfLength` columns to
// either side. Each line through the image is sampled at every column (between two rows,
// interpolated), box-averaged along its length with running sums, and the results are
// interpolated back between the two lines that pass each pixel. The averages are kept at 256
// times their 8-bit size until the end.
void smear(const Rows& rows, int width, int height, double slope, double halfLength, EdgeMode edges) {
    int radius = int(halfLength);
    uint32_t edgeWeight = uint32_t(std::lround((halfLength - radius) * 256));
    if (edgeWeight == 256) {
        ++radius;
        edgeWeight = 0;
    }
    const FixedDivisor divide(256 * uint64_t(2 * radius + 1) + 2 * edgeWeight);

    // Line c passes column u between rows c + drop[u] and c + drop[u] + 1, `fraction` (of 256)
    // of the way down. The lines run on past the left and right edges as far as the box
    // reaches, so that the image's surroundings are read along them too.
    const int pad = radius + 1;
    std::vector<int> drops(size_t(width) + 2 * pad);
    std::vector<uint32_t> fractions(drops.size());
    int* drop = drops.data() + pad; // drop[u] for u in -pad ... width + pad - 1
    uint32_t* fraction = fractions.data() + pad;
    for (int u = -pad; u < width + pad; ++u) {
        const double position = u * slope;
        drop[u] = int(std::floor(position));
        fraction[u] = uint32_t(std::lround((position - drop[u]) * 256));
        if (fraction[u] == 256) {
            ++drop[u];
            fraction[u] = 0;
        }
    }

    std::vector<uint32_t> samples(drops.size());
    uint32_t* line = samples.data() + pad; // line[u] for u in -pad ... width + pad - 1
    std::vector<uint16_t> currentAverages(size_t(width) * 4), previousAverages(currentAverages.size());
    uint16_t* current = currentAverages.data();
    uint16_t* previous = previousAverages.data();
    const uint32_t* const* in = rows.in.data() + 2;
    const bool clamp = edges == EdgeMode::Clamp;

    // The lines are walked in strips of columns: a line crosses many rows, and a narrow strip
    // keeps the rows that neighbouring lines share in the cache.
    constexpr int kStripColumns = 256;
    for (int stripStart = 0; stripStart < width; stripStart += kStripColumns) {
        const int stripEnd = std::min(width, stripStart + kStripColumns);
        for (int c = -drop[stripEnd - 1] - 1; c < height - drop[stripStart]; ++c) {
            // Columns where this line lies within a row of the image: those give outputs for
            // this line and the next.
            const int lo = int(std::lower_bound(drop + stripStart, drop + stripEnd, -1 - c) - drop);
            const int hi = int(std::upper_bound(drop + stripStart, drop + stripEnd, height - c) - drop);
            if (lo >= hi) {
                std::swap(current, previous);
                continue;
            }
            for (int u = lo - pad; u < hi + pad; ++u) {
                const bool outside = u < 0 || u >= width;
                if (outside && !clamp) {
                    line[u] = 0;
                    continue;
                }
                // Columns past lo ... hi only feed the box's ends; rows beyond the image read
                // the same there as one row beyond it.
                const int y = std::clamp(c + drop[u], -2, height);
                const int x = outside ? std::clamp(u, 0, width - 1) : u;
                line[u] = mixPixels256(in[y][x], 256 - fraction[u], in[y + 1][x], fraction[u]);
            }

            uint32_t sums[4] = {};
            for (int u = lo - radius; u <= lo + radius; ++u)
                for (int ch = 0; ch < 4; ++ch)
                    sums[ch] += (line[u] >> (8 * ch)) & 0xff;
            for (int u = lo; u < hi; ++u) {
                const uint32_t before = line[u - radius - 1], after = line[u + radius + 1],
                               leaving = line[u - radius];
#pragma GCC unroll 4
                for (int ch = 0; ch < 4; ++ch) {
                    const int shift = 8 * ch;
                    const uint64_t ends = ((before >> shift) & 0xff) + ((after >> shift) & 0xff);
                    current[u * 4 + ch] =
                        uint16_t(divide((uint64_t(sums[ch]) << 16) + ((edgeWeight * ends) << 8)));
                    sums[ch] += ((after >> shift) & 0xff);
                    sums[ch] -= ((leaving >> shift) & 0xff);
                }
            }

            // Pixel (u, y) lies between this line (1 - fraction below it) and the previous one.
            for (int u = lo; u < hi; ++u) {
                const int y = c + drop[u];
                if (y < 0 || y >= height) continue;
                const uint32_t below = 256 - fraction[u], above = fraction[u];
                uint32_t pixel = 0;
#pragma GCC unroll 4
                for (int ch = 0; ch < 4; ++ch) {
                    const uint32_t mixed = below * current[u * 4 + ch] + above * previous[u * 4 + ch];
                    pixel |= std::min<uint32_t>((mixed + 32768) >> 16, 255) << (8 * ch);
                }
                rows.out[y][u] = pixel;
            }
            std::swap(current, previous);
        }
    }
}

// The mean of the image scaled about the centre by 1 - spread and by 1 + spread. Scaling
// about a point is separable, so each copy is read with one table of column taps and one of
// row taps.
QImage zoomPass(const QImage& source, QPointF center, double spread, EdgeMode edges) {
    const int width = source.width(), height = source.height();
    // Output pixel o reads centre + (o + 0.5 - centre) * scale - 0.5 (integers at pixel centres).
    const auto taps = [&](double centre, int count, double scale) {
        return axisTaps(count, centre + (0.5 - centre) * scale - 0.5, scale, count, edges);
    };
    BilinearRows inward(source, taps(center.x(), width, 1 - spread));
    BilinearRows outward(source, taps(center.x(), width, 1 + spread));
    const std::vector<AxisTap> inwardRows = taps(center.y(), height, 1 - spread);
    const std::vector<AxisTap> outwardRows = taps(center.y(), height, 1 + spread);

    QImage out(source.size(), QImage::Format_ARGB32_Premultiplied);
    std::vector<uint32_t> a(width), b(width);
    for (int y = 0; y < height; ++y) {
        inward.row(inwardRows[y], reinterpret_cast<uchar*>(a.data()));
        outward.row(outwardRows[y], reinterpret_cast<uchar*>(b.data()));
        mixBytes(reinterpret_cast<const uchar*>(a.data()), 128, reinterpret_cast<const uchar*>(b.data()), 128,
                 out.scanLine(y), size_t(width) * 4);
    }
    return out;
}

} // namespace

QImage motionBlurBefore(const QImage& image, double angleRadians, double radius, EdgeMode edges) {
    const QImage source = toPremultiplied(image);
    if (source.isNull() || !(radius > 0) || !std::isfinite(angleRadians)) return source;
    radius = std::min(radius, double(std::max(source.width(), source.height())));

    // Lines steeper than 45 degrees are smeared in the transposed image, so the smear always
    // walks along the rows.
    double dx = std::cos(angleRadians), dy = std::sin(angleRadians);
    const bool steep = std::abs(dy) > std::abs(dx);
    if (steep) std::swap(dx, dy);
    if (dx < 0) {
        dx = -dx;
        dy = -dy;
    }
    const double halfLength = radius * dx;
    if (halfLength < 1.0 / 512) return source;

    const QImage work = steep ? transposed(source) : source;
    QImage out(work.size(), QImage::Format_ARGB32_Premultiplied);
    const Rows rows = rowsOf(work, out, dy < 0, edges);
    smear(rows, work.width(), work.height(), std::abs(dy) / dx, halfLength, edges);
    return steep ? transposed(out) : out;
}

QImage zoomBlurBefore(const QImage& image, QPointF center, double amount, EdgeMode edges) {
    const QImage source = toPremultiplied(image);
    if (source.isNull() || !(amount > 0) || !std::isfinite(center.x()) || !std::isfinite(center.y()))
        return source;
    // A centre a million pixels away smears like parallel lines already; the bound keeps the
    // fixed-point positions small.
    constexpr double kFarAway = 1e6;
    center =
        QPointF(std::clamp(center.x(), -kFarAway, kFarAway), std::clamp(center.y(), -kFarAway, kFarAway));
    const double spread = std::min(amount, imageops::kMaxZoomAmount) / 200;

    double farthest = 0;
    for (const QPointF corner : {QPointF(0, 0), QPointF(source.width(), 0), QPointF(0, source.height()),
                                 QPointF(source.width(), source.height())})
        farthest = std::max(farthest, std::hypot(corner.x() - center.x(), corner.y() - center.y()));
    const double longestSmear = 2 * spread * farthest;
    if (longestSmear < 2) return source;

    // Each pass averages two samples, scaled in and out by half the previous spread. After n
    // passes every pixel is the mean of 2^n evenly spaced samples covering the whole spread, at
    // most two pixels apart where the smear is longest; the bilinear reads fill the gaps.
    const int passes = std::min(16, int(std::ceil(std::log2(longestSmear / 2))));
    QImage result = source;
    for (int k = 1; k <= passes; ++k) {
        const double passSpread = spread / double(1 << k);
        result = zoomPass(result, center, passSpread, edges);
    }
    return result;
}

} // namespace vistrel::bench

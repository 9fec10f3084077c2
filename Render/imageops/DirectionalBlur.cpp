#include "Render/imageops/DirectionalBlur.h"

#include "Render/imageops/ImageLimits.h"
#include "Render/imageops/detail/FixedDivisor.h"
#include "Render/imageops/detail/PackedSampler.h"
#include "Render/imageops/detail/Transpose.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace vistrel::imageops {
namespace {

using namespace detail;

// Row pointers of the source and the result, possibly in reverse order, so that the smear
// always runs down to the right.
struct Rows {
    std::vector<const uint32_t*> in;
    std::vector<uint32_t*> out;
};

Rows rowsOf(const QImage& source, QImage& out, bool reversed) {
    Rows rows;
    const int height = source.height();
    for (int y = 0; y < height; ++y) {
        const int from = reversed ? height - 1 - y : y;
        rows.in.push_back(reinterpret_cast<const uint32_t*>(source.constScanLine(from)));
        rows.out.push_back(reinterpret_cast<uint32_t*>(out.scanLine(from)));
    }
    return rows;
}

void unpack(uint32_t pixel, uint16_t* channels) {
    for (int c = 0; c < 4; ++c) channels[c] = uint16_t((pixel >> (8 * c)) & 0xff);
}

// The smear along lines that drop `slope` rows (0...1) per column, `halfLength` columns to
// either side. Each line through the image is sampled at every column (between two rows,
// interpolated), box-averaged along its length with running sums, and the results are
// interpolated back between the two lines that pass each pixel. Values are kept at 256 times
// their 8-bit size until the end.
template <EdgeMode Edges>
void smear(const Rows& rows, int width, int height, double slope, double halfLength) {
    int radius = int(halfLength);
    uint32_t edgeWeight = uint32_t(std::lround((halfLength - radius) * 256));
    if (edgeWeight == 256) {
        ++radius;
        edgeWeight = 0;
    }
    const FixedDivisor divide(256 * uint64_t(2 * radius + 1) + 2 * edgeWeight);

    // Line c passes column u between rows c + drop[u] and c + drop[u] + 1, `fraction` (of 256)
    // of the way down.
    std::vector<int> drop(width);
    std::vector<uint32_t> fraction(width);
    for (int u = 0; u < width; ++u) {
        const double position = u * slope;
        drop[u] = int(std::floor(position));
        fraction[u] = uint32_t(std::lround((position - drop[u]) * 256));
        if (fraction[u] == 256) {
            ++drop[u];
            fraction[u] = 0;
        }
    }

    const int pad = radius + 1;
    std::vector<uint16_t> samples(size_t(width + 2 * pad) * 4);
    uint16_t* line = samples.data() + pad * 4; // line[u * 4 + c] for u in -pad ... width + pad - 1
    std::vector<uint16_t> current(size_t(width) * 4), previous(current.size());
    const auto rowPixel = [&](int u, int y) -> uint32_t {
        if constexpr (Edges == EdgeMode::Clamp) return rows.in[std::clamp(y, 0, height - 1)][u];
        return y >= 0 && y < height ? rows.in[y][u] : 0;
    };

    for (int c = -drop[width - 1] - 1; c < height; ++c) {
        // Columns where this line lies within a row of the image: those give outputs for this
        // line and the next.
        const int lo = int(std::lower_bound(drop.begin(), drop.end(), -1 - c) - drop.begin());
        const int hi = int(std::upper_bound(drop.begin(), drop.end(), height - c) - drop.begin());
        if (lo >= hi) {
            std::swap(current, previous);
            continue;
        }
        const int sampledLo = std::max(0, lo - pad), sampledHi = std::min(width, hi + pad);
        for (int u = sampledLo; u < sampledHi; ++u) {
            const int y = c + drop[u];
            uint16_t upper[4], lower[4];
            unpack(rowPixel(u, y), upper);
            unpack(rowPixel(u, y + 1), lower);
            for (int ch = 0; ch < 4; ++ch)
                line[u * 4 + ch] = uint16_t((256 - fraction[u]) * upper[ch] + fraction[u] * lower[ch]);
        }
        for (int u = lo - pad; u < sampledLo; ++u)
            for (int ch = 0; ch < 4; ++ch) line[u * 4 + ch] = Edges == EdgeMode::Clamp ? line[ch] : 0;
        for (int u = sampledHi; u < hi + pad; ++u)
            for (int ch = 0; ch < 4; ++ch) line[u * 4 + ch] = Edges == EdgeMode::Clamp ? line[(width - 1) * 4 + ch] : 0;

        uint64_t sums[4] = {};
        for (int u = lo - radius; u <= lo + radius; ++u)
            for (int ch = 0; ch < 4; ++ch) sums[ch] += line[u * 4 + ch];
        for (int u = lo; u < hi; ++u) {
            for (int ch = 0; ch < 4; ++ch) {
                const uint64_t ends = uint64_t(line[(u - radius - 1) * 4 + ch]) + line[(u + radius + 1) * 4 + ch];
                current[u * 4 + ch] = uint16_t(divide((sums[ch] << 8) + edgeWeight * ends));
                sums[ch] += line[(u + radius + 1) * 4 + ch];
                sums[ch] -= line[(u - radius) * 4 + ch];
            }
        }

        // Pixel (u, y) lies between this line (1 - fraction below it) and the previous one.
        for (int u = lo; u < hi; ++u) {
            const int y = c + drop[u];
            if (y < 0 || y >= height) continue;
            uint32_t pixel = 0;
            for (int ch = 0; ch < 4; ++ch) {
                const uint32_t mixed = (256 - fraction[u]) * current[u * 4 + ch] + fraction[u] * previous[u * 4 + ch];
                pixel |= std::min<uint32_t>((mixed + 32768) >> 16, 255) << (8 * ch);
            }
            rows.out[y][u] = pixel;
        }
        std::swap(current, previous);
    }
}

template <EdgeMode Edges>
QImage zoomPass(const QImage& source, QPointF center, double spread) {
    QImage out(source.size(), QImage::Format_ARGB32_Premultiplied);
    const PackedSampler<Edges> sampler(source);
    const double inward = 1 - spread, outward = 1 + spread;
    const int64_t inwardStep = toFixed(inward), outwardStep = toFixed(outward);
    // Sample positions in pixel indices: centre + (pixel centre - centre) * scale - 0.5.
    const auto position = [](double centre, double pixel, double scale) { return toFixed(centre + (pixel + 0.5 - centre) * scale - 0.5); };
    for (int y = 0; y < source.height(); ++y) {
        const int64_t inY = position(center.y(), y, inward), outY = position(center.y(), y, outward);
        int64_t inX = position(center.x(), 0, inward), outX = position(center.x(), 0, outward);
        auto* row = reinterpret_cast<uint32_t*>(out.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            row[x] = mixPixels256(sampler.at(inX, inY), 128, sampler.at(outX, outY), 128);
            inX += inwardStep;
            outX += outwardStep;
        }
    }
    return out;
}

} // namespace

QImage motionBlur(const QImage& image, double angleRadians, double radius, EdgeMode edges) {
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
    const Rows rows = rowsOf(work, out, dy < 0);
    const double slope = std::abs(dy) / dx;
    if (edges == EdgeMode::Clamp) smear<EdgeMode::Clamp>(rows, work.width(), work.height(), slope, halfLength);
    else smear<EdgeMode::Transparent>(rows, work.width(), work.height(), slope, halfLength);
    return steep ? transposed(out) : out;
}

QImage zoomBlur(const QImage& image, QPointF center, double amount, EdgeMode edges) {
    const QImage source = toPremultiplied(image);
    if (source.isNull() || !(amount > 0) || !std::isfinite(center.x()) || !std::isfinite(center.y())) return source;
    // A centre a million pixels away smears like parallel lines already; the bound keeps the
    // fixed-point positions small.
    constexpr double kFarAway = 1e6;
    center = QPointF(std::clamp(center.x(), -kFarAway, kFarAway), std::clamp(center.y(), -kFarAway, kFarAway));
    const double spread = std::min(amount, kMaxZoomAmount) / 200;

    double farthest = 0;
    for (const QPointF corner : {QPointF(0, 0), QPointF(source.width(), 0), QPointF(0, source.height()),
                                 QPointF(source.width(), source.height())})
        farthest = std::max(farthest, std::hypot(corner.x() - center.x(), corner.y() - center.y()));
    const double longestSmear = 2 * spread * farthest;
    if (longestSmear < 1) return source;

    // Each pass averages two samples, scaled in and out by half the previous spread. After n
    // passes every pixel is the mean of 2^n evenly spaced samples covering the whole spread,
    // at most a pixel apart where the smear is longest.
    const int passes = std::min(16, int(std::ceil(std::log2(longestSmear))));
    QImage result = source;
    for (int k = 1; k <= passes; ++k) {
        const double passSpread = spread / double(1 << k);
        result = edges == EdgeMode::Clamp ? zoomPass<EdgeMode::Clamp>(result, center, passSpread)
                                          : zoomPass<EdgeMode::Transparent>(result, center, passSpread);
    }
    return result;
}

} // namespace vistrel::imageops

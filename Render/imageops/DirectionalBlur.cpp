#include "Render/imageops/DirectionalBlur.h"

#include "Render/imageops/ImageLimits.h"
#include "Render/imageops/detail/ScaledPairMeans.h"
#include "Render/imageops/detail/ShallowSmear.h"
#include "Render/imageops/detail/SteepSmear.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vistrel::imageops {

using namespace detail;

QImage motionBlur(const QImage& image, double angleRadians, double radius, EdgeMode edges) {
    const QImage source = toPremultiplied(image);
    if (source.isNull() || !(radius > 0) || !std::isfinite(angleRadians)) return source;
    radius = std::min(radius, double(std::max(source.width(), source.height())));

    // Lines up to 45 degrees are walked along the rows, steeper ones down the columns: the
    // direction is turned so that it advances along that axis.
    double dx = std::cos(angleRadians), dy = std::sin(angleRadians);
    const bool steep = std::abs(dy) > std::abs(dx);
    if (steep) std::swap(dx, dy);
    if (dx < 0) {
        dx = -dx;
        dy = -dy;
    }
    const double halfLength = radius * dx;
    if (halfLength < 1.0 / 512) return source;
    return steep ? smearAlongColumns(source, dy / dx, halfLength, edges)
                 : smearAlongRows(source, dy / dx, halfLength, edges);
}

QImage zoomBlur(const QImage& image, QPointF center, double amount, EdgeMode edges) {
    const QImage source = toPremultiplied(image);
    if (source.isNull() || !(amount > 0) || !std::isfinite(center.x()) || !std::isfinite(center.y()))
        return source;
    // A centre a million pixels away smears like parallel lines already; the bound keeps the
    // fixed-point positions small.
    constexpr double kFarAway = 1e6;
    center =
        QPointF(std::clamp(center.x(), -kFarAway, kFarAway), std::clamp(center.y(), -kFarAway, kFarAway));
    const double spread = std::min(amount, kMaxZoomAmount) / 200;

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
    if (passes < 1) return source;
    std::vector<double> spreads;
    for (int k = 1; k <= passes; ++k)
        spreads.push_back(spread / double(1 << k));
    return scaledPairMeans(source, center, spreads, edges);
}

} // namespace vistrel::imageops

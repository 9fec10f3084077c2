#include "Render/imageops/Twirl.h"

#include "Render/imageops/ImageLimits.h"
#include "Render/imageops/detail/PackedSampler.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vistrel::imageops {
namespace {

using namespace detail;

// The turn is looked up by distance in steps of a quarter pixel.
constexpr double kStepsPerPixel = 4;

struct Turn {
    double cosine;
    double sine;
};

template <EdgeMode Edges>
QImage twirlWith(const QImage& source, QPointF center, double radius, double angle) {
    const QSize size = source.size();
    double farthest = 0;
    for (const QPointF corner : {QPointF(0, 0), QPointF(size.width(), 0), QPointF(0, size.height()),
                                 QPointF(size.width(), size.height())})
        farthest = std::max(farthest, std::hypot(corner.x() - center.x(), corner.y() - center.y()));
    const double nearest = std::hypot(std::max({0.0, -center.x(), center.x() - size.width()}),
                                      std::max({0.0, -center.y(), center.y() - size.height()}));
    if (nearest >= radius) return source;
    // Turns for the distances from `nearest` on that pixels of the image can have.
    std::vector<Turn> turns(size_t((std::min(radius, farthest) - nearest) * kStepsPerPixel) + 2);
    for (size_t i = 0; i < turns.size(); ++i) {
        const double falloff = std::max(0.0, 1 - (nearest + i / kStepsPerPixel) / radius);
        const double theta = angle * falloff * falloff;
        turns[i] = {std::cos(theta), std::sin(theta)};
    }

    QImage out = source.copy();
    const PackedSampler<Edges> sampler(source);
    const double radiusSquared = radius * radius;
    for (int y = 0; y < size.height(); ++y) {
        const double dy = y + 0.5 - center.y();
        if (dy * dy >= radiusSquared) continue;
        auto* row = reinterpret_cast<uint32_t*>(out.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const double dx = x + 0.5 - center.x();
            const double distanceSquared = dx * dx + dy * dy;
            if (distanceSquared >= radiusSquared) continue;
            const size_t step = std::min(
                turns.size() - 1,
                size_t(std::max(0L, std::lround((std::sqrt(distanceSquared) - nearest) * kStepsPerPixel))));
            const Turn& turn = turns[step];
            // The content now at (dx, dy) came from there turned back clockwise (as seen).
            const double sourceX = center.x() + turn.cosine * dx - turn.sine * dy - 0.5;
            const double sourceY = center.y() + turn.sine * dx + turn.cosine * dy - 0.5;
            row[x] = sampler.at(toFixed(sourceX), toFixed(sourceY));
        }
    }
    return out;
}

} // namespace

QImage twirl(const QImage& image, QPointF center, double radius, double angleRadians, EdgeMode edges) {
    const QImage source = toPremultiplied(image);
    if (source.isNull() || !(radius > 0) || !std::isfinite(radius) || !std::isfinite(angleRadians) ||
        !std::isfinite(center.x()) || !std::isfinite(center.y()))
        return source;
    // Bounds far beyond any image keep the sample positions within fixed-point range.
    constexpr double kFarAway = 1e6;
    center =
        QPointF(std::clamp(center.x(), -kFarAway, kFarAway), std::clamp(center.y(), -kFarAway, kFarAway));
    radius = std::min(radius, 4 * kFarAway);
    return edges == EdgeMode::Clamp ? twirlWith<EdgeMode::Clamp>(source, center, radius, angleRadians)
                                    : twirlWith<EdgeMode::Transparent>(source, center, radius, angleRadians);
}

} // namespace vistrel::imageops

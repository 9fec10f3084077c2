#include "Render/imageops/DirectionalBlur.h"

#include "Render/imageops/ImageLimits.h"
#include "Render/imageops/detail/ScaledPairMeans.h"
#include "Render/imageops/detail/ShallowSmear.h"
#include "Render/imageops/detail/SmearBox.h"
#include "Render/imageops/detail/SteepSmear.h"
#include "Render/imageops/detail/StraightSmear.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace vistrel::imageops {

using namespace detail;

namespace {

// A motion smear worked out for an image's size.
struct MotionSmear {
    bool steep = false;
    double slope = 0;
    double halfLength = 0;
};

// None where the image would stay as it is.
std::optional<MotionSmear> planMotionSmear(QSize size, double angleRadians, double radius) {
    if (size.isEmpty() || !(radius > 0) || !std::isfinite(angleRadians)) return std::nullopt;
    radius = std::min(radius, double(std::max(size.width(), size.height())));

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
    if (halfLength < 1.0 / 512) return std::nullopt;
    return MotionSmear{steep, dy / dx, halfLength};
}

// Whether the lines stay within 1/1024 of a pixel of a row or column over the whole image, so
// that every one of their offsets is a whole pixel of none: a camera moving along one axis.
bool runsStraight(QSize size, const MotionSmear& smear) {
    const double longest = std::max(size.width(), size.height()) + SmearBox(smear.halfLength).radius + 2;
    return std::abs(smear.slope) * longest < 1.0 / 1024;
}

void smear(const QImage& source, const MotionSmear& smear, EdgeMode edges, QImage& out) {
    if (runsStraight(source.size(), smear)) {
        if (smear.steep)
            smearStraightDown(source, smear.halfLength, edges, out);
        else
            smearStraightAcross(source, smear.halfLength, edges, out);
        return;
    }
    if (smear.steep)
        smearAlongColumns(source, smear.slope, smear.halfLength, edges, out);
    else
        smearAlongRows(source, smear.slope, smear.halfLength, edges, out);
}

// A zoom smear worked out for an image's size: the spreads of its passes.
struct ZoomSmear {
    QPointF center;
    std::vector<double> spreads;
};

// None where the image would stay as it is.
std::optional<ZoomSmear> planZoomSmear(QSize size, QPointF center, double amount) {
    if (size.isEmpty() || !(amount > 0) || !std::isfinite(center.x()) || !std::isfinite(center.y()))
        return std::nullopt;
    // A centre a million pixels away smears like parallel lines already; the bound keeps the
    // fixed-point positions small.
    constexpr double kFarAway = 1e6;
    center =
        QPointF(std::clamp(center.x(), -kFarAway, kFarAway), std::clamp(center.y(), -kFarAway, kFarAway));
    const double spread = std::min(amount, kMaxZoomAmount) / 200;

    double farthest = 0;
    for (const QPointF corner : {QPointF(0, 0), QPointF(size.width(), 0), QPointF(0, size.height()),
                                 QPointF(size.width(), size.height())})
        farthest = std::max(farthest, std::hypot(corner.x() - center.x(), corner.y() - center.y()));
    const double longestSmear = 2 * spread * farthest;
    if (longestSmear < 2) return std::nullopt;

    // Each pass averages two samples, scaled in and out by half the previous spread. After n
    // passes every pixel is the mean of 2^n evenly spaced samples covering the whole spread, at
    // most two pixels apart where the smear is longest; the bilinear reads fill the gaps.
    const int passes = std::min(16, int(std::ceil(std::log2(longestSmear / 2))));
    if (passes < 1) return std::nullopt;
    ZoomSmear zoom{center, {}};
    for (int k = 1; k <= passes; ++k)
        zoom.spreads.push_back(spread / double(1 << k));
    return zoom;
}

void makePremultiplied(QImage& image) {
    if (!image.isNull() && image.format() != QImage::Format_ARGB32_Premultiplied)
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

QImage motionBlur(const QImage& image, double angleRadians, double radius, EdgeMode edges) {
    const QImage source = toPremultiplied(image);
    const auto plan = planMotionSmear(source.size(), angleRadians, radius);
    if (!plan) return source;
    QImage out(source.size(), QImage::Format_ARGB32_Premultiplied);
    smear(source, *plan, edges, out);
    return out;
}

void motionBlurInPlace(QImage& image, double angleRadians, double radius, EdgeMode edges) {
    makePremultiplied(image);
    const auto plan = planMotionSmear(image.size(), angleRadians, radius);
    if (plan) smear(image, *plan, edges, image);
}

QImage zoomBlur(const QImage& image, QPointF center, double amount, EdgeMode edges) {
    const QImage source = toPremultiplied(image);
    const auto plan = planZoomSmear(source.size(), center, amount);
    if (!plan) return source;
    QImage out(source.size(), QImage::Format_ARGB32_Premultiplied);
    scaledPairMeans(source, plan->center, plan->spreads, edges, out);
    return out;
}

void zoomBlurInPlace(QImage& image, QPointF center, double amount, EdgeMode edges) {
    makePremultiplied(image);
    const auto plan = planZoomSmear(image.size(), center, amount);
    if (plan) scaledPairMeans(image, plan->center, plan->spreads, edges, image);
}

} // namespace vistrel::imageops

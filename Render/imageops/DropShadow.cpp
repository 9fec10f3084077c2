#include "Render/imageops/DropShadow.h"

#include "Render/imageops/GaussianBlur.h"
#include "Render/imageops/ImageLimits.h"
#include "Render/imageops/detail/BoxBlur.h"
#include "Render/imageops/detail/CompositeKernels.h"
#include "Render/imageops/detail/Resampling.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace vistrel::imageops {
namespace {

using namespace detail;

struct CheckedLayer {
    ShadowLayer layer;
    BlurPlan plan;
    int reach = 0; // pixels the blur spreads the shape, at most
};

std::optional<CheckedLayer> checked(const ShadowLayer& layer) {
    if (!(layer.opacity > 0) || !std::isfinite(layer.sigma) || !std::isfinite(layer.offset.x()) ||
        !std::isfinite(layer.offset.y()))
        return std::nullopt;
    CheckedLayer result{layer, {}, 0};
    result.layer.opacity = std::min(layer.opacity, 1.0);
    const double sigma = std::clamp(layer.sigma, 0.0, kMaxBlurSigma);
    result.plan = planBlur(sigma);
    // Three boxes spread about 3 sigma; the reduction adds up to a cell on each side.
    result.reach = sigma > 0 ? int(std::ceil(4.5 * sigma)) + 2 : 1;
    return result;
}

double unit(double value) {
    return std::isfinite(value) ? std::clamp(value, 0.0, 1.0) : 0.0;
}

// The premultiplied shadow pixel for each blurred alpha.
std::array<uint32_t, 256> tintTable(const ShadowLayer& layer) {
    const RGBAColor& color = layer.color;
    const double strength = layer.opacity * unit(color.a);
    std::array<uint32_t, 256> table{};
    for (int a = 0; a < 256; ++a) {
        const long alpha = std::lround(a * strength);
        const auto premultiplied = [&](double component) {
            return uint32_t(std::lround(unit(component) * alpha));
        };
        table[a] = uint32_t(alpha) << 24 | premultiplied(color.r) << 16 | premultiplied(color.g) << 8 |
                   premultiplied(color.b);
    }
    return table;
}

// Coordinates are clamped to this before they become integers; it leaves room for widths.
constexpr double kCoordinateLimit = 1 << 28;

// Integer rectangle covering `rect`, its corners clamped first.
QRect coveringRect(const QRectF& rect) {
    const auto lower = [](double v) {
        return int(std::floor(std::clamp(v, -kCoordinateLimit, kCoordinateLimit)));
    };
    const auto upper = [](double v) {
        return int(std::ceil(std::clamp(v, -kCoordinateLimit, kCoordinateLimit)));
    };
    return QRect(QPoint(lower(rect.left()), lower(rect.top())),
                 QPoint(upper(rect.right()) - 1, upper(rect.bottom()) - 1));
}

// Blurs the plane and composites the tinted, moved result over `out` within `area`.
void compositeLayer(QImage& out, const QRect& area, ReducedPlane& plane, const CheckedLayer& checkedLayer) {
    const ShadowLayer& layer = checkedLayer.layer;
    const BlurPlan& plan = checkedLayer.plan;
    boxBlur(plane.image, plan.reducedSigma, EdgeMode::Transparent);

    const QRectF reached(QPointF(plane.origin) + layer.offset,
                         QSizeF(plane.image.width(), plane.image.height()) * plane.factor);
    const QRect target = coveringRect(reached) & area & out.rect();
    if (target.isEmpty()) return;

    const double step = 1.0 / plane.factor;
    const auto start = [&](int first, double offset, int origin) {
        return (first + 0.5 - offset - origin) * step - 0.5;
    };
    BilinearRows rows(plane.image,
                      axisTaps(target.width(), start(target.left(), layer.offset.x(), plane.origin.x()), step,
                               plane.image.width(), EdgeMode::Transparent));
    const std::vector<AxisTap> rowTaps =
        axisTaps(target.height(), start(target.top(), layer.offset.y(), plane.origin.y()), step,
                 plane.image.height(), EdgeMode::Transparent);
    const std::array<uint32_t, 256> tint = tintTable(layer);
    const int width = target.width();
    std::vector<uchar> alpha(width);
    for (int i = 0; i < target.height(); ++i) {
        rows.row(rowTaps[i], alpha.data());
        // Only the span between the row's first and last shadowed pixels is composited: a zero
        // alpha has a clear tint, which would leave its pixel as it was.
        const auto shadowed = [](uchar a) { return a != 0; };
        const auto first = std::find_if(alpha.begin(), alpha.end(), shadowed);
        if (first == alpha.end()) continue;
        const int begin = int(first - alpha.begin());
        const int end = width - int(std::find_if(alpha.rbegin(), alpha.rend(), shadowed) - alpha.rbegin());
        auto* pixels = reinterpret_cast<uint32_t*>(out.scanLine(target.top() + i)) + target.left();
        sourceOverTinted(pixels + begin, alpha.data() + begin, tint.data(), end - begin);
    }
}

QImage transparentImage(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(0);
    return image;
}

} // namespace

QImage dropShadow(const QImage& shape, std::span<const ShadowLayer> layers) {
    if (shape.isNull()) return {};
    QImage out = transparentImage(shape.size());
    const QImage alpha = shape.convertToFormat(QImage::Format_Alpha8);
    for (const ShadowLayer& layer : layers) {
        const std::optional<CheckedLayer> checkedLayer = checked(layer);
        if (!checkedLayer) continue;
        const int factor = checkedLayer->plan.factor;
        ReducedPlane plane =
            reduceByBoxes(alpha, factor, (checkedLayer->reach + factor - 1) / factor, EdgeMode::Transparent);
        compositeLayer(out, out.rect(), plane, *checkedLayer);
    }
    return out;
}

QImage roundedRectShadow(QSize canvas, std::span<const RoundedRectShadowLayer> layers) {
    if (!boundedImageSize(canvas)) return {};
    QImage out = transparentImage(canvas);
    drawRoundedRectShadow(out, out.rect(), layers);
    return out;
}

void drawRoundedRectShadow(QImage& out, const QRect& area, std::span<const RoundedRectShadowLayer> layers) {
    if (out.isNull() || area.isEmpty()) return;
    if (out.format() != QImage::Format_ARGB32_Premultiplied)
        out.convertTo(QImage::Format_ARGB32_Premultiplied);
    for (const RoundedRectShadowLayer& shaped : layers) {
        const std::optional<CheckedLayer> checkedLayer = checked(shaped.shadow);
        const QRectF rect = shaped.rect;
        if (!checkedLayer || !std::isfinite(rect.x()) || !std::isfinite(rect.y()) ||
            !std::isfinite(rect.width()) || !std::isfinite(rect.height()) || !(rect.width() > 0) ||
            !(rect.height() > 0))
            continue;
        const int reach = checkedLayer->reach;
        const int factor = checkedLayer->plan.factor;

        // Only the blur that lands on the area is computed: the plane covers the area (moved
        // back by the offset) as far as the rectangle's blur reaches, plus the reach of the
        // blur around that.
        const QRect needed = coveringRect(QRectF(area & out.rect()).translated(-shaped.shadow.offset)) &
                             coveringRect(rect).adjusted(-reach, -reach, reach, reach);
        if (needed.isEmpty()) continue;
        // The plane's cells lie on one grid set by the rectangle, so a shadow drawn area by area
        // matches the shadow drawn whole.
        const QPoint grid = coveringRect(rect).topLeft() - QPoint(2 * reach, 2 * reach);
        const auto cellStart = [factor](int v, int gridStart) {
            return v - (((v - gridStart) % factor) + factor) % factor;
        };
        QRect covered = needed.adjusted(-reach, -reach, reach, reach);
        covered.setTopLeft(QPoint(cellStart(covered.left(), grid.x()), cellStart(covered.top(), grid.y())));

        ReducedPlane plane;
        plane.factor = factor;
        plane.origin = covered.topLeft();
        plane.image = QImage((covered.width() + factor - 1) / factor,
                             (covered.height() + factor - 1) / factor, QImage::Format_Alpha8);
        plane.image.fill(0);

        // Far outside the plane the rectangle's edges are straight, so it is cut down to keep
        // coordinates small. Cutting two radii beyond the plane keeps the new corners out of
        // it and every remaining side long enough that the painter need not shrink the radius.
        const double radius =
            std::isfinite(shaped.cornerRadius)
                ? std::clamp(shaped.cornerRadius, 0.0, std::min(rect.width(), rect.height()) / 2)
                : 0.0;
        const double clear = 2 * radius + 2;
        const QRectF drawn = rect & QRectF(covered).adjusted(-clear, -clear, clear, clear);
        QPainter painter(&plane.image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.scale(1.0 / factor, 1.0 / factor);
        painter.translate(-QPointF(plane.origin));
        painter.drawRoundedRect(drawn, radius, radius);
        painter.end();

        compositeLayer(out, area, plane, *checkedLayer);
    }
}

} // namespace vistrel::imageops

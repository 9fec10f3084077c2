// The shadow of the screen layer's rounded rectangle in the look's shadow style.

#include "Render/frame/FrameRenderer.h"

#include "Render/imageops/DropShadow.h"

#include <algorithm>
#include <vector>

namespace vistrel {
namespace {

std::vector<imageops::RoundedRectShadowLayer> shadowLayers(const Look& look, const QRectF& imageRect,
                                                           double radius, double zoom, QSize canvas) {
    const double m = std::min(canvas.width(), canvas.height());
    const double o = look.shadowOpacity;
    const double h = look.shadowRadius * m * zoom;
    const auto layer = [&](QRectF rect, double opacity, double sigma, QPointF offset) {
        imageops::RoundedRectShadowLayer result;
        result.rect = rect;
        result.cornerRadius = radius;
        result.shadow.color = RGBAColor::black;
        result.shadow.opacity = std::min(1.0, opacity);
        result.shadow.sigma = sigma;
        result.shadow.offset = offset; // image pixels, y down: positive moves the shadow down
        return result;
    };
    switch (look.shadowStyle) {
    case ShadowStyle::none:
        return {};
    case ShadowStyle::soft:
        return {layer(imageRect, o, 0.5 * h, {0, 0.35 * h})};
    case ShadowStyle::floating: {
        const double inset = 0.04 * imageRect.width();
        return {layer(imageRect.adjusted(inset, 0, -inset, 0), 0.85 * o, 1.3 * h, {0, 1.5 * h}),
                layer(imageRect, 0.3 * o, std::max(0.5, 0.2 * h), {0, 0.12 * h})};
    }
    case ShadowStyle::hard: {
        const double d = std::max(2.0, 0.014 * m * zoom);
        return {layer(imageRect, 1.25 * o, std::max(0.4, 0.0012 * m * zoom), {d, d})};
    }
    }
    return {};
}

} // namespace

QImage FrameRenderer::roundedRectShadow(const Look& look, const QRectF& rect, double radius, double zoom,
                                        QSize canvas) {
    if (look.shadowStyle == ShadowStyle::none || !isDrawableRect(rect)) return {};
    const QRectF imageRect = CanvasSpace{double(canvas.height())}.toImage(rect);
    return imageops::roundedRectShadow(canvas, shadowLayers(look, imageRect, radius, zoom, canvas));
}

void FrameRenderer::drawRoundedRectShadow(QImage& target, const QRect& area, const Look& look,
                                          const QRectF& rect, double radius, double zoom) {
    if (look.shadowStyle == ShadowStyle::none || !isDrawableRect(rect)) return;
    const QSize canvas = target.size();
    const QRectF imageRect = CanvasSpace{double(canvas.height())}.toImage(rect);
    imageops::drawRoundedRectShadow(target, area, shadowLayers(look, imageRect, radius, zoom, canvas));
}

} // namespace vistrel

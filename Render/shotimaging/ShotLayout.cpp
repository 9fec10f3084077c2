#include "Render/shotimaging/ShotLayout.h"

#include "Render/frame/DeviceChrome.h"
#include "Render/shotimaging/ShotImaging.h"

#include <algorithm>
#include <cmath>

namespace vistrel {
namespace {

double finiteOr(double value, double fallback) { return std::isfinite(value) ? value : fallback; }

QRect cropPixels(QSize original, const std::optional<NRect>& crop) {
    const QRect whole(QPoint(0, 0), original);
    if (!crop) return whole;
    const double x = std::clamp(finiteOr(crop->x, 0), 0.0, 1.0), y = std::clamp(finiteOr(crop->y, 0), 0.0, 1.0);
    const double w = std::clamp(finiteOr(crop->width, 1), 0.0, 1.0 - x), h = std::clamp(finiteOr(crop->height, 1), 0.0, 1.0 - y);
    const QRect rect(int(std::lround(x * original.width())), int(std::lround(y * original.height())),
                     std::max(1, int(std::lround(w * original.width()))), std::max(1, int(std::lround(h * original.height()))));
    return rect.intersected(whole).isEmpty() ? whole : rect.intersected(whole);
}

DeviceFrame deviceFrame(ShotFrame frame) {
    switch (frame) {
    case ShotFrame::macBook: return DeviceFrame::macBook;
    case ShotFrame::browser: return DeviceFrame::browser;
    case ShotFrame::window:
    case ShotFrame::none: break;
    }
    return DeviceFrame::none;
}

} // namespace

ShotLayout ShotLayout::make(QSize originalSize, double captureScale, const std::optional<NRect>& crop,
                            const std::optional<ShotLook>& look, double outputScale, std::optional<int> maxPixel) {
    ShotLayout layout;
    layout.originalSize = originalSize.expandedTo(QSize(1, 1));
    layout.captureScale = std::clamp(finiteOr(captureScale, 1), kMinCaptureScale, 16.0);
    layout.crop = cropPixels(layout.originalSize, crop);
    double scale = std::clamp(std::round(finiteOr(outputScale, 1)), 1.0, 8.0);

    const std::optional<ShotLook> drawn = look && !look->isPlain() ? look : std::nullopt;
    // Everything in points first.
    const QSizeF content(layout.crop.width() / layout.captureScale, layout.crop.height() / layout.captureScale);
    QRectF frame(QPointF(0, 0), content);
    std::optional<QRectF> titleBar;
    QRectF contentRect(QPointF(0, 0), content);
    if (drawn && drawn->frame == ShotFrame::window) {
        titleBar = QRectF(0, 0, content.width(), kTitleBarPoints);
        contentRect.translate(0, kTitleBarPoints);
        frame.setHeight(content.height() + kTitleBarPoints);
    } else if (drawn && deviceFrame(drawn->frame) != DeviceFrame::none) {
        const DeviceChrome::Insets in = DeviceChrome::insets(deviceFrame(drawn->frame));
        const double w = content.width();
        frame = QRectF(0, 0, w * (1 + in.left + in.right), content.height() + w * (in.top + in.bottom));
        contentRect.translate(w * in.left, w * in.top);
    }
    QSizeF canvas = frame.size();
    if (drawn) {
        const double pad = drawn->padding * std::max(frame.width(), frame.height());
        canvas += QSizeF(2 * pad, 2 * pad);
        if (const std::optional<double> aspect = shotSizeAspect(drawn->size)) {
            if (canvas.width() / canvas.height() < *aspect)
                canvas.setWidth(canvas.height() * *aspect);
            else
                canvas.setHeight(canvas.width() / *aspect);
        }
    }
    const QPointF offset((canvas.width() - frame.width()) / 2, (canvas.height() - frame.height()) / 2);

    const double longest = std::max(canvas.width(), canvas.height()) * scale;
    const double limit = std::min<double>(maxPixel.value_or(ShotImaging::kMaxImageSide), ShotImaging::kMaxImageSide);
    if (longest > limit) scale *= std::max(limit, 1.0) / longest;
    const auto toCanvas = [&](const QRectF& r) { return QRectF((r.topLeft() + offset) * scale, r.size() * scale); };
    layout.outputScale = scale;
    layout.canvasSize = QSize(std::max(1, int(std::lround(canvas.width() * scale))),
                              std::max(1, int(std::lround(canvas.height() * scale))));
    layout.content = toCanvas(contentRect);
    layout.frame = toCanvas(frame);
    if (titleBar) layout.titleBar = toCanvas(*titleBar);
    return layout;
}

ShotLayout ShotLayout::scaled(double k) const {
    ShotLayout layout = *this;
    const auto scale = [k](const QRectF& r) { return QRectF(r.topLeft() * k, r.size() * k); };
    layout.canvasSize = QSize(std::max(1, int(std::lround(canvasSize.width() * k))), std::max(1, int(std::lround(canvasSize.height() * k))));
    layout.content = scale(content);
    layout.frame = scale(frame);
    if (titleBar) layout.titleBar = scale(*titleBar);
    layout.outputScale = outputScale * k;
    if (tilt) layout.tilt = QTransform::fromScale(1 / k, 1 / k) * *tilt * QTransform::fromScale(k, k);
    return layout;
}

QPointF ShotLayout::canvasPoint(NPoint p) const {
    const double px = p.x * originalSize.width(), py = p.y * originalSize.height();
    return {content.x() + (px - crop.x()) / crop.width() * content.width(),
            content.y() + (py - crop.y()) / crop.height() * content.height()};
}

NPoint ShotLayout::imagePoint(QPointF c) const {
    const double px = crop.x() + (c.x() - content.x()) / content.width() * crop.width();
    const double py = crop.y() + (c.y() - content.y()) / content.height() * crop.height();
    return {px / originalSize.width(), py / originalSize.height()};
}

QRectF ShotLayout::canvasRect(const NRect& r) const {
    return QRectF(canvasPoint({r.x, r.y}), canvasPoint({r.x + r.width, r.y + r.height})).normalized();
}

NRect ShotLayout::imageRect(const QRectF& r) const {
    const NPoint a = imagePoint(r.topLeft()), b = imagePoint(r.bottomRight());
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

} // namespace vistrel

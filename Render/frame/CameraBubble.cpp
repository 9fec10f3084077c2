// The camera picture in its bubble: background effect, mirroring, aspect fill, shadow, border
// and rounded corners.

#include "Render/frame/FrameRenderer.h"
#include "Render/frame/ImageCache.h"

#include "Render/imageops/DropShadow.h"

#include <QPainter>
#include <QPainterPath>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace vistrel {
namespace {

constexpr double kShadowFraction = 0.02; // of the canvas's shorter side
constexpr double kShadowAlpha = 0.35;
// A camera at least this share of the canvas width is a split pane, which gets no border.
constexpr double kPaneWidthShare = 0.95;

QImage bubbleShadow(const QRectF& rect, double radius, QSize canvas) {
    const double s = kShadowFraction * std::min(canvas.width(), canvas.height());
    const QString key = QStringList{QStringLiteral("bubbleShadow"),
                                    keyNumber(rect.x()),
                                    keyNumber(rect.y()),
                                    keyNumber(rect.width()),
                                    keyNumber(rect.height()),
                                    keyNumber(radius),
                                    QString::number(canvas.width()),
                                    QString::number(canvas.height())}
                            .join(u'|');
    return ImageCache::frames().obtain(key, [&] {
        imageops::RoundedRectShadowLayer layer;
        layer.rect = CanvasSpace{double(canvas.height())}.toImage(rect);
        layer.cornerRadius = radius;
        layer.shadow.color = RGBAColor::black;
        layer.shadow.opacity = kShadowAlpha;
        layer.shadow.sigma = 0.5 * s;
        layer.shadow.offset = {0, 0.3 * s};
        return imageops::roundedRectShadow(canvas, std::span(&layer, 1));
    });
}

// The camera picture to put through its background effect: no larger than it is drawn, since the
// effect's blur and blend cost by the pixel and a bubble shows a 720p camera at a third of that.
// Without an effect the picture is drawn as it came.
CameraPicture asDrawn(const CameraPicture& camera, CameraStyle::BackgroundEffect effect, const QRectF& cameraRect) {
    const QSize size = camera.image.size();
    const double scale = std::max(cameraRect.width() / size.width(), cameraRect.height() / size.height());
    if (effect == CameraStyle::BackgroundEffect::none || scale >= 1) return camera;
    const QSize drawn(std::max(1, int(std::ceil(size.width() * scale))), std::max(1, int(std::ceil(size.height() * scale))));
    return {camera.image.scaled(drawn, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), camera.personMask};
}

} // namespace

void FrameRenderer::compositeCamera(QImage& frame, const CameraPicture& camera, const Look& look,
                                    const QRectF& cameraRect, double radiusFraction) {
    if (camera.image.isNull() || frame.isNull() || !isDrawableRect(cameraRect)) return;
    const QSize canvas = frame.size();
    const CanvasSpace space{double(canvas.height())};
    const CameraStyle& style = look.camera;
    const CameraPicture shown = asDrawn(camera, style.backgroundEffect, cameraRect);
    const QImage picture = CameraLayout::applyBackgroundEffect(style.backgroundEffect, shown, style.backgroundColor);
    const double m = std::min(canvas.width(), canvas.height());
    const double radius = radiusFraction * std::min(cameraRect.width(), cameraRect.height());

    QPainter painter(&frame);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    // A removed background leaves the person over the frame: the bubble casts no shadow, and
    // its border is a ring, not a plate that would show through where the room was. (Without a
    // person found, the effect hands back the camera picture itself.)
    const bool removed = style.backgroundEffect == CameraStyle::BackgroundEffect::remove &&
                         picture.cacheKey() != shown.image.cacheKey();
    if (!removed) {
        const QImage shadow = bubbleShadow(cameraRect, radius, canvas);
        if (!shadow.isNull()) painter.drawImage(QPointF(0, 0), shadow);
    }

    const double border = m * style.borderWidth;
    if (border > 0.5 && cameraRect.width() < kPaneWidthShare * canvas.width()) {
        const QRectF outer = cameraRect.adjusted(-border, -border, border, border);
        QPainterPath ring = roundedRectPath(outer, radius + border, space);
        if (removed) ring = ring.subtracted(roundedRectPath(cameraRect, radius, space));
        painter.fillPath(ring, toQColor(style.borderColor));
    }

    // Aspect fill about the rectangle's centre; a mirrored picture is flipped about its own
    // centre first, which is the same centre once it is filled in.
    const QRectF target = space.toImage(cameraRect);
    const double scale =
        std::max(cameraRect.width() / picture.width(), cameraRect.height() / picture.height());
    QTransform placement;
    placement.translate(target.center().x(), target.center().y());
    placement.scale(style.mirror ? -scale : scale, scale);
    placement.translate(-picture.width() / 2.0, -picture.height() / 2.0);

    painter.setClipPath(roundedRectPath(cameraRect, radius, space));
    painter.setTransform(placement);
    painter.drawImage(QPointF(0, 0), picture);
}

} // namespace vistrel

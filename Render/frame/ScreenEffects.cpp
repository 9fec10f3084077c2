// The image operations that build the stage around the screen: perspective tilt, drop shadow,
// silhouette, rounded rectangles and the canvas background.

#include "Render/frame/FrameRenderer.h"

#include "Render/imageops/ColorMatrix.h"
#include "Render/imageops/DropShadow.h"
#include "Render/imageops/ImageLimits.h"
#include "Render/frame/WallpaperRenderer.h"
#include "VistrelCore/library/Wallpaper.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace vistrel {
namespace {

QImage blankCanvas(QSize canvas) {
    if (!imageops::boundedImageSize(canvas)) return {};
    QImage image(canvas, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage filledCanvas(QSize canvas, const QColor& color) {
    QImage image = blankCanvas(canvas);
    if (!image.isNull()) image.fill(color);
    return image;
}

// A linear gradient along `angleDegrees` (0: first colour at the bottom, 90: at the left) that
// spans the canvas, in image coordinates.
QLinearGradient canvasGradient(QSize canvas, const RGBAColor& from, const RGBAColor& to,
                               double angleDegrees) {
    const double w = canvas.width();
    const double h = canvas.height();
    const double theta = angleDegrees * std::numbers::pi / 180;
    const double half = (std::abs(w * std::sin(theta)) + std::abs(h * std::cos(theta))) / 2;
    const CanvasSpace space{h};
    const QPointF start = space.toImage({w / 2 - half * std::sin(theta), h / 2 - half * std::cos(theta)});
    const QPointF end = space.toImage({w / 2 + half * std::sin(theta), h / 2 + half * std::cos(theta)});
    QLinearGradient gradient(start, end);
    gradient.setColorAt(0, toQColor(from));
    gradient.setColorAt(1, toQColor(to));
    return gradient;
}

// The picture scaled to cover the canvas and centred on it.
void drawAspectFill(QPainter& painter, const QImage& picture, QSize canvas) {
    const double scale =
        std::max(double(canvas.width()) / picture.width(), double(canvas.height()) / picture.height());
    const QSizeF size(picture.width() * scale, picture.height() * scale);
    const QRectF target(QPointF((canvas.width() - size.width()) / 2, (canvas.height() - size.height()) / 2),
                        size);
    painter.drawImage(target, picture, QRectF(picture.rect()));
}

// An unknown wallpaper id shows the catalogue's first wallpaper.
QImage wallpaperBackground(const Background::Wallpaper& choice, QSize canvas) {
    const Wallpaper* wallpaper = Wallpaper::withID(choice.id);
    if (!wallpaper) wallpaper = &Wallpaper::all().front();
    return WallpaperRenderer::image(*wallpaper, QSizeF(canvas));
}

} // namespace

QPainterPath roundedRectPath(const QRectF& rect, double radius, CanvasSpace space) {
    const QRectF image = space.toImage(rect);
    const double r =
        std::isfinite(radius) ? std::clamp(radius, 0.0, std::min(rect.width(), rect.height()) / 2) : 0;
    QPainterPath path;
    if (r > 0)
        path.addRoundedRect(image, r, r);
    else
        path.addRect(image);
    return path;
}

QImage roundedRectangleImage(const QRectF& rect, double radius, const RGBAColor& color, QSize canvas) {
    QImage image = blankCanvas(canvas);
    if (image.isNull() || !isDrawableRect(rect) || !(rect.width() > 0 && rect.height() > 0)) return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(roundedRectPath(rect, radius, CanvasSpace{double(canvas.height())}), toQColor(color));
    return image;
}

std::optional<QTransform> perspectiveTransform(const QRectF& clip, const Perspective::Quad& quad,
                                               CanvasSpace space) {
    const QRectF from = space.toImage(clip);
    // The clip's top left in the image is its (min x, max y) corner, which maps onto the quad's top left.
    const QPolygonF source({from.topLeft(), from.topRight(), from.bottomRight(), from.bottomLeft()});
    const QPolygonF target({space.toImage(quad.topLeft), space.toImage(quad.topRight),
                            space.toImage(quad.bottomRight), space.toImage(quad.bottomLeft)});
    QTransform transform;
    if (from.isEmpty() || !QTransform::quadToQuad(source, target, transform)) return std::nullopt;
    return transform;
}

void FrameRenderer::tilt(QPainter& painter, const QImage& layer, QPointF layerOrigin, const QRectF& clip,
                         const Perspective::Quad& quad, CanvasSpace space) {
    if (!isDrawableRect(clip)) return;
    const auto transform = perspectiveTransform(clip, quad, space);
    if (layer.isNull() || !transform) return;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(QTransform::fromTranslate(layerOrigin.x(), layerOrigin.y()) * *transform, true);
    painter.drawImage(QPointF(0, 0), layer);
    painter.restore();
}

QImage FrameRenderer::shadowSilhouette(const QImage& image, double opacity) {
    return imageops::applyColorMatrix(image, imageops::ColorMatrix::silhouette(std::min(opacity, 1.0)));
}

QImage FrameRenderer::dropShadow(const Look& look, const QImage& shape, double zoom, QSize canvas) {
    const double m = std::min(canvas.width(), canvas.height());
    const double o = look.shadowOpacity;
    const double f = look.shadowRadius * m * zoom;
    imageops::ShadowLayer base;
    base.color = RGBAColor::black;
    std::vector<imageops::ShadowLayer> layers;
    switch (look.shadowStyle) {
    case ShadowStyle::none:
        return {};
    case ShadowStyle::soft:
        base.opacity = o;
        base.sigma = 0.5 * f;
        base.offset = {0, 0.35 * f};
        layers.push_back(base);
        break;
    case ShadowStyle::floating: {
        imageops::ShadowLayer far = base;
        far.opacity = 0.85 * o;
        far.sigma = 1.3 * f;
        far.offset = {0, 1.5 * f};
        imageops::ShadowLayer near = base;
        near.opacity = 0.3 * o;
        near.sigma = std::max(0.5, 0.2 * f);
        near.offset = {0, 0.12 * f};
        layers = {far, near};
        break;
    }
    case ShadowStyle::hard: {
        const double d = std::max(2.0, 0.014 * m * zoom);
        base.opacity = 1.25 * o;
        base.sigma = std::max(0.4, 0.0012 * m * zoom);
        base.offset = {d, d};
        layers.push_back(base);
        break;
    }
    }
    QImage shadow = imageops::dropShadow(shape, layers);
    if (shadow.size() != canvas) shadow = shadow.copy(QRect(QPoint(0, 0), canvas));
    return shadow;
}

QImage FrameRenderer::background(const Look& look, const std::optional<QImage>& picture, QSize canvas) {
    if (look.edgeToEdge) return filledCanvas(canvas, Qt::black);
    return std::visit(
        [&](const auto& choice) -> QImage {
            using Choice = std::decay_t<decltype(choice)>;
            if constexpr (std::is_same_v<Choice, Background::Solid>) {
                return filledCanvas(canvas, toQColor(choice.color));
            } else if constexpr (std::is_same_v<Choice, Background::Gradient>) {
                QImage image = blankCanvas(canvas);
                if (image.isNull()) return image;
                QPainter painter(&image);
                painter.fillRect(image.rect(), canvasGradient(canvas, choice.from, choice.to, choice.angle));
                return image;
            } else if constexpr (std::is_same_v<Choice, Background::Image>) {
                QImage image = filledCanvas(canvas, Qt::black);
                if (image.isNull() || !picture || picture->isNull()) return image;
                QPainter painter(&image);
                painter.setRenderHint(QPainter::SmoothPixmapTransform);
                drawAspectFill(painter, *picture, canvas);
                return image;
            } else if constexpr (std::is_same_v<Choice, Background::Wallpaper>) {
                return wallpaperBackground(choice, canvas);
            } else {
                return filledCanvas(canvas, Qt::black);
            }
        },
        look.background.value);
}

} // namespace vistrel

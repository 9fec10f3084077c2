#include "Render/props/PropRenderer.h"

#include "Render/frame/ArtColor.h"
#include "Render/frame/CanvasSpace.h"
#include "Render/imageops/ColorMatrix.h"
#include "Render/imageops/GaussianBlur.h"
#include "Render/imageops/ImageLimits.h"
#include "Render/props/PropArt.h"
#include "VistrelCore/look/props/PropAnimation.h"
#include "VistrelCore/look/props/PropLibrary.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace vistrel::PropRenderer {
namespace {

constexpr double kZoomDeadBand = 1.001;
constexpr double kSpotDim[] = {0.02, 0.024, 0.055, 0.55}; // red, green, blue, alpha at full prop alpha
constexpr double kSpotCornerLines = 3.5;
constexpr double kSpotMaxCornerShare = 0.2; // of the hole's height
constexpr double kLensMagnification = 1.7;
constexpr double kLensRimInset = 0.04; // of the lens diameter
constexpr double kGlowThreshold = 0.01;
constexpr double kGlowBlur = 0.01; // sigma, of the canvas's shorter side
constexpr double kGlowStrength = 0.95;
constexpr double kThumbnailLine = 0.035; // of the tile's shorter side
// Art that would reach the pixel cap is drawn a little under it.
constexpr double kCapHeadroom = 0.98;
constexpr int kCapAttempts = 8;

double shorterSide(QSize size) {
    return std::min(size.width(), size.height());
}

double artPixels(const PropArt::Params& params) {
    const double pad = PropArt::margin(params);
    return (params.width + 2 * pad) * (params.height + 2 * pad);
}

// Darkens the clip (or the whole canvas) except a rounded hole at the prop.
void drawSpotlight(QPainter& painter, const QRectF& hole, double radius, const QRectF& dimmed, double alpha) {
    QPainterPath around;
    around.addRect(dimmed);
    QPainterPath opening;
    opening.addRoundedRect(hole, radius, radius);
    const QColor dim = QColor::fromRgbF(float(kSpotDim[0]), float(kSpotDim[1]), float(kSpotDim[2]),
                                        float(std::clamp(kSpotDim[3] * alpha, 0.0, 1.0)));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(around.subtracted(opening), dim);
    painter.restore();
}

// Shows the screen under the painter enlarged about `centre` inside the disc of `lens`.
void drawMagnifiedScreen(QPainter& painter, QPointF centre, const QRectF& lens, double alpha) {
    auto* device = dynamic_cast<QImage*>(painter.device());
    if (!device || !(lens.width() > 0)) return;
    const QTransform world = painter.worldTransform();
    bool invertible = false;
    const QTransform toLogical = world.inverted(&invertible);
    if (!invertible) return;
    const QSizeF seen = lens.size() / kLensMagnification;
    const QRectF source(centre.x() - seen.width() / 2, centre.y() - seen.height() / 2, seen.width(), seen.height());
    const QRect deviceSource = world.mapRect(source).toAlignedRect().intersected(device->rect());
    if (deviceSource.isEmpty()) return;
    const QImage patch = device->copy(deviceSource);
    const QRectF logicalSource = toLogical.mapRect(QRectF(deviceSource));
    const QRectF target(centre + (logicalSource.topLeft() - centre) * kLensMagnification,
                        logicalSource.size() * kLensMagnification);
    QBrush brush(patch);
    brush.setTransform(QTransform::fromScale(target.width() / patch.width(), target.height() / patch.height()) *
                       QTransform::fromTranslate(target.x(), target.y()));
    QPainterPath disc;
    disc.addEllipse(lens);
    QPainterPath covered;
    covered.addRect(target);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setOpacity(std::clamp(alpha, 0.0, 1.0));
    painter.fillPath(disc.intersected(covered), brush);
    painter.restore();
}

// The art's request at `factor` times the prop's size, or the largest one under the pixel cap.
std::optional<PropArt::Params> artRequest(PropArt::Params params, const QSizeF& size, double baseLine, double& factor) {
    for (int attempt = 0; attempt < kCapAttempts; ++attempt) {
        params.width = std::round(size.width() * factor);
        params.height = std::round(size.height() * factor);
        params.line = baseLine * factor;
        const double pixels = artPixels(params);
        if (pixels < PropArt::kMaxArtPixels) return params;
        if (!std::isfinite(pixels)) return std::nullopt;
        factor *= std::sqrt(PropArt::kMaxArtPixels * kCapHeadroom / pixels);
    }
    return std::nullopt;
}

// Draws the placed art with a halo of the prop colour shaped like it, through a layer in
// device pixels; the marker multiplies the result onto the frame.
void drawGlowing(QPainter& painter, const QImage& art, const QTransform& placement, const RGBAColor& color,
                 double sigma, double alpha, double glow, QPainter::CompositionMode mode) {
    const QTransform toDevice = placement * painter.worldTransform();
    const double deviceSigma = sigma * std::sqrt(std::abs(painter.worldTransform().determinant()));
    const double reach = 3 * deviceSigma;
    const QRectF device(0, 0, painter.device()->width(), painter.device()->height());
    const QRect area = toDevice.mapRect(QRectF(art.rect()))
                           .adjusted(-reach, -reach, reach, reach)
                           .intersected(device.adjusted(-reach, -reach, reach, reach))
                           .toAlignedRect();
    if (area.isEmpty() || !imageops::boundedImageSize(area.size())) return;

    QImage placed(area.size(), QImage::Format_ARGB32_Premultiplied);
    placed.fill(Qt::transparent);
    {
        QPainter placing(&placed);
        placing.setRenderHint(QPainter::SmoothPixmapTransform);
        placing.setTransform(toDevice * QTransform::fromTranslate(-area.x(), -area.y()));
        placing.drawImage(QPointF(0, 0), art);
    }
    imageops::ColorMatrix tint;
    tint.rows = {{{0, 0, 0, 0, artComponent(color.r)},
                  {0, 0, 0, 0, artComponent(color.g)},
                  {0, 0, 0, 0, artComponent(color.b)},
                  {0, 0, 0, artComponent(color.a), 0}}};
    const QImage halo = imageops::applyColorMatrix(imageops::gaussianBlur(placed, deviceSigma, imageops::EdgeMode::Transparent), tint);

    QImage composed(area.size(), QImage::Format_ARGB32_Premultiplied);
    composed.fill(Qt::transparent);
    {
        QPainter composing(&composed);
        composing.setOpacity(std::clamp(alpha * glow * kGlowStrength, 0.0, 1.0));
        composing.drawImage(QPointF(0, 0), halo);
        composing.drawImage(QPointF(0, 0), halo); // twice, for a denser halo
        composing.setOpacity(alpha);
        composing.drawImage(QPointF(0, 0), placed);
    }
    painter.save();
    painter.resetTransform();
    painter.setOpacity(1);
    painter.setCompositionMode(mode);
    painter.drawImage(area.topLeft(), composed);
    painter.restore();
}

} // namespace

double artScale(double zoom) {
    if (!std::isfinite(zoom) || !(zoom > kZoomDeadBand)) return 1;
    return std::pow(2.0, std::ceil(2 * std::log2(zoom)) / 2);
}

bool composite(QPainter& painter, const Annotation& annotation, const Placement& placement) {
    if (!annotation.prop) return false;
    const PropStyle& style = *annotation.prop;
    const PropKind* kind = style.kind();
    if (!kind || kind->isPrivacy()) return false;

    const double local = placement.seconds - annotation.range.start;
    const double duration = annotation.range.end - annotation.range.start;
    const PropFrameState st = PropAnimation::frameState(style, local, duration);
    if (!(st.alpha > kVisibilityThreshold)) return false;

    const QRectF& r = placement.rect;
    const double zoom = std::isfinite(placement.zoom) && placement.zoom > 1 ? placement.zoom : 1;
    const double maxWidth = kMaxCanvasSpan * placement.canvas.width() * zoom;
    const double maxHeight = kMaxCanvasSpan * placement.canvas.height() * zoom;
    if (!(r.width() >= 1 && r.height() >= 1 && r.width() < maxWidth && r.height() < maxHeight)) return false;
    if (!std::isfinite(r.x()) || !std::isfinite(r.y())) return false;

    const CanvasSpace space{double(placement.canvas.height())};
    const QRectF rect = space.toImage(r);
    // Where the art's centre goes: positive offsets move the prop down.
    const QPointF centre(rect.center().x(), rect.center().y() + st.offsetY * r.height());
    const double baseLine = std::max(1.0, kLineFraction * shorterSide(placement.canvas) * placement.zoom);

    bool drewEffect = false;
    if (kind->id == u"spot") {
        const double m = kLineFraction * shorterSide(placement.canvas) * placement.zoom;
        const double radius = std::min(kSpotCornerLines * std::max(1.0, m), kSpotMaxCornerShare * r.height());
        const QRectF dimmed = placement.clip ? space.toImage(*placement.clip)
                                             : QRectF(QPointF(0, 0), QSizeF(placement.canvas));
        drawSpotlight(painter, rect, radius, dimmed, st.alpha);
        drewEffect = true;
    } else if (kind->id == u"lens") {
        const double diameter = std::min(r.width(), r.height()) * st.scale;
        const double side = diameter * (1 - 2 * kLensRimInset);
        drawMagnifiedScreen(painter, centre, QRectF(centre.x() - side / 2, centre.y() - side / 2, side, side),
                            st.alpha);
        drewEffect = true;
    }

    double factor = artScale(placement.zoom) / std::max(0.0001, placement.zoom);
    PropArt::Params request;
    request.id = style.id;
    request.color = annotation.color;
    request.text = annotation.text;
    request.drawn = st.drawn;
    request.typed = st.typed;
    request.elapsed = local;
    request.duration = duration;
    const std::optional<PropArt::Params> params = artRequest(request, r.size(), baseLine, factor);
    const std::optional<QImage> art = params ? PropArt::image(*params) : std::nullopt;
    if (!art) return drewEffect;

    const double scale = st.scale / factor;
    if (!std::isfinite(scale) || !(scale > 0)) return drewEffect;
    const QTransform place = QTransform::fromTranslate(-art->width() / 2.0, -art->height() / 2.0) *
                             QTransform::fromScale(scale, scale) * QTransform().rotate(style.rotation + st.rotation) *
                             QTransform::fromTranslate(centre.x(), centre.y());
    // The marker darkens the screen like ink.
    const auto mode = kind->id == u"marker" ? QPainter::CompositionMode_Multiply : QPainter::CompositionMode_SourceOver;
    if (st.glow > kGlowThreshold) {
        const double sigma = placement.zoom * kGlowBlur * shorterSide(placement.canvas);
        drawGlowing(painter, *art, place, annotation.color, sigma, st.alpha, st.glow, mode);
        return true;
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setCompositionMode(mode);
    painter.setOpacity(std::clamp(st.alpha, 0.0, 1.0));
    painter.setTransform(place, true);
    painter.drawImage(QPointF(0, 0), *art);
    painter.restore();
    return true;
}

std::optional<QImage> thumbnail(const Thumbnail& request) {
    const PropKind* kind = PropLibrary::kind(request.id);
    if (!kind || !(request.width > 1 && request.height > 1)) return std::nullopt;
    const double pixelWidth = request.width * request.scale;
    const double pixelHeight = request.height * request.scale;
    if (!std::isfinite(pixelWidth) || !std::isfinite(pixelHeight) || !(pixelWidth >= 1 && pixelHeight >= 1) ||
        pixelWidth > imageops::kMaxImageSide || pixelHeight > imageops::kMaxImageSide)
        return std::nullopt;
    const QSize tile(int(std::lround(pixelWidth)), int(std::lround(pixelHeight)));
    if (!imageops::boundedImageSize(tile)) return std::nullopt;

    // The prop's box in a 16 by 9 frame, scaled to take `fill` of the tile.
    const double boxWidth = 16 * kind->width / 100;
    const double boxHeight = std::max(9 * std::min(0.9, kind->height / 100), boxWidth / 2.6);
    const double k = std::min(request.fill * pixelWidth / boxWidth, request.fill * pixelHeight / boxHeight);
    const QSizeF size(boxWidth * k, boxHeight * k);
    const QPointF centre(pixelWidth / 2, pixelHeight / 2);

    const PropStyle style(request.id, 0, kind->enter, PropExit::fade, kind->emphasis, std::nullopt);
    const PropFrameState st = PropAnimation::frameState(style, request.time, request.duration);

    PropArt::Params params;
    params.id = request.id;
    params.width = std::round(size.width());
    params.height = std::round(size.height());
    params.color = request.color;
    params.text = request.text.value_or(kind->sampleText.value_or(QString()));
    params.drawn = st.drawn;
    params.typed = st.typed;
    params.elapsed = request.time;
    params.duration = request.duration;
    params.line = std::max(1.0, kThumbnailLine * std::min(pixelWidth, pixelHeight));
    params.preview = true;
    const std::optional<QImage> art = PropArt::image(params);
    if (!art || !std::isfinite(st.scale) || !(st.scale > 0)) return std::nullopt;

    QImage image(tile, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setOpacity(std::clamp(st.alpha, 0.0, 1.0));
    painter.setTransform(QTransform::fromTranslate(-art->width() / 2.0, -art->height() / 2.0) *
                         QTransform::fromScale(st.scale, st.scale) * QTransform().rotate(st.rotation) *
                         QTransform::fromTranslate(centre.x(), centre.y() + st.offsetY * size.height()));
    painter.drawImage(QPointF(0, 0), *art);
    painter.end();
    return image;
}

} // namespace vistrel::PropRenderer

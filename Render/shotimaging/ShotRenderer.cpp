#include "Render/shotimaging/ShotRenderer.h"

#include "Render/frame/ArtColor.h"
#include "Render/frame/Artwork.h"
#include "Render/frame/CanvasSpace.h"
#include "Render/frame/DeviceChrome.h"
#include "Render/frame/FontMap.h"
#include "Render/frame/FrameRenderer.h"
#include "Render/imageops/GaussianBlur.h"
#include "Render/imageops/Pixellate.h"
#include "Render/shotimaging/ShotImaging.h"
#include "VistrelCore/shots/StepNumbering.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace vistrel {
namespace {

constexpr double kMaxStroke = 200;   // points
constexpr double kMaxFont = 400;     // points
constexpr double kSpotlightDim = 0.6;
constexpr double kHighlightAlpha = 0.45;
// Both are fractions of the redacted area's shorter side, so text as tall as the area can't be read.
constexpr double kBlurSigma = 0.25;  // at least 4 pixels
constexpr double kPixelCell = 0.34;  // at least 8 pixels
// A tilted shot keeps this fraction of the canvas's shorter side clear at every edge.
constexpr double kTiltMargin = 0.03;
// The floor reflection starts at this opacity and fades out over this fraction of the shot's height.
constexpr double kReflectionOpacity = 0.3;
constexpr double kReflectionReach = 0.45;

double bounded(double value, double fallback, double hi) {
    return std::isfinite(value) && value > 0 ? std::min(value, hi) : fallback;
}

Look videoLook(const ShotLook& shot) {
    Look look;
    look.background = shot.background;
    look.padding = shot.padding;
    look.cornerRadius = shot.cornerRadius;
    look.shadowOpacity = shot.shadow;
    look.shadowRadius = shot.shadowRadius;
    look.shadowStyle = shot.shadow > 0 ? shot.shadowStyle : ShadowStyle::none;
    return look;
}

// The picture cropped and with every visible redaction applied, at the layout's content size.
QImage contentPicture(const Shot& shot, const QImage& original, const ShotLayout& layout,
                      const ShotRenderer::Options& options) {
    QImage picture = original.copy(layout.crop).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (const ShotAnnotation& mark : shot.annotations) {
        if (!mark.kind.isRedaction() || options.hidden.contains(mark.id)) continue;
        const QRectF area(QPointF(mark.rect.x * original.width() - layout.crop.x(), mark.rect.y * original.height() - layout.crop.y()),
                          QSizeF(mark.rect.width * original.width(), mark.rect.height * original.height()));
        const QRect region = area.normalized().toAlignedRect().intersected(picture.rect());
        if (region.isEmpty()) continue;
        const QImage patch = ShotRenderer::redacted(picture, mark, region, 1);
        if (patch.isNull()) continue;
        QPainter painter(&picture);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(region.topLeft(), patch);
    }
    return picture.scaled(layout.content.size().toSize().expandedTo(QSize(1, 1)), Qt::IgnoreAspectRatio,
                          Qt::SmoothTransformation);
}

void drawWindowBar(QPainter& painter, const QRectF& bar, double scale, double radius) {
    QPainterPath path;
    path.addRoundedRect(bar.adjusted(0, 0, 0, radius), radius, radius);
    painter.save();
    painter.setClipRect(bar);
    painter.fillPath(path, QColor(0xEC, 0xEC, 0xEE));
    painter.restore();
    painter.setPen(QPen(QColor(0, 0, 0, 30), std::max(1.0, scale * 0.5)));
    painter.drawLine(bar.bottomLeft(), bar.bottomRight());
    const QColor lights[] = {QColor(0xFF, 0x5F, 0x57), QColor(0xFE, 0xBC, 0x2E), QColor(0x28, 0xC8, 0x40)};
    const double d = 12 * scale, gap = 8 * scale;
    for (int i = 0; i < 3; ++i) {
        const QRectF dot(bar.left() + 12 * scale + i * (d + gap), bar.center().y() - d / 2, d, d);
        painter.setPen(Qt::NoPen);
        painter.setBrush(lights[i]);
        painter.drawEllipse(dot);
    }
}

double frameRadius(const ShotLook& look, const ShotLayout& layout) {
    if (look.frame == ShotFrame::macBook || look.frame == ShotFrame::browser) return 0;
    return look.cornerRadius * std::max(layout.frame.width(), layout.frame.height());
}

// The canvas behind the shot: the look's background, or transparent without one.
void drawBackdrop(QImage& canvas, const ShotLook& look, const ShotRenderer::Options& options) {
    if (look.background == Background::none()) return;
    std::optional<QImage> backdrop;
    if (const auto* image = std::get_if<Background::Image>(&look.background.value)) {
        // Only a picture of the shot's own package is read: the look is outside input.
        const std::optional<QString> path =
            options.directory ? ShotImaging::fileURL(image->path, *options.directory) : std::nullopt;
        if (path) backdrop = ShotImaging::loadImage(*path);
    }
    canvas = FrameRenderer::background(videoLook(look), backdrop, canvas.size());
}

// The shot itself: its frame (window bar or device) and the picture, with rounded corners.
void drawBody(QPainter& painter, const ShotLook& look, const ShotLayout& layout, const QImage& picture) {
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const double radius = frameRadius(look, layout);
    if (look.frame == ShotFrame::macBook || look.frame == ShotFrame::browser) {
        const DeviceFrame device = look.frame == ShotFrame::macBook ? DeviceFrame::macBook : DeviceFrame::browser;
        const QSizeF points = layout.content.size() / layout.outputScale;
        const CanvasSpace space{double(painter.device()->height())};
        DeviceChrome::draw(painter, device, points, layout.outputScale, space.toUp(layout.frame).topLeft(), space);
        painter.drawImage(layout.content, picture);
        return;
    }
    QPainterPath clip;
    clip.addRoundedRect(layout.frame, radius, radius);
    painter.save();
    painter.setClipPath(clip);
    if (layout.titleBar) drawWindowBar(painter, *layout.titleBar, layout.outputScale, radius);
    painter.drawImage(layout.content.topLeft(), picture);
    painter.restore();
}

void drawFlatLook(QImage& canvas, const ShotLook& look, const ShotLayout& layout, const QImage& picture,
                  const ShotRenderer::Options& options) {
    drawBackdrop(canvas, look, options);
    const Look video = videoLook(look);
    QPainter painter(&canvas);
    if (video.shadowStyle != ShadowStyle::none) {
        const CanvasSpace space{double(canvas.height())};
        const QImage shadow =
            FrameRenderer::roundedRectShadow(video, space.toUp(layout.frame), frameRadius(look, layout), 1, canvas.size());
        if (!shadow.isNull()) painter.drawImage(0, 0, shadow);
    }
    drawBody(painter, look, layout, picture);
}

// Where the tilted shot lands: the projected frame, moved so its bounds sit on the frame's centre
// and shrunk when it would leave the canvas's margin. Also gives the floor below the frame, its
// mirror image, under the same projection.
struct TiltPlacement {
    QRectF clip;  // the flat frame, canvas y up
    QRectF floor; // the frame's mirror below its bottom edge, y up
    Perspective::Quad quad;
    Perspective::Quad floorQuad;
};

std::optional<TiltPlacement> placeTilt(const ShotLayout& layout, const Tilt& tilt) {
    const QSizeF canvas(layout.canvasSize);
    const CanvasSpace space{canvas.height()};
    TiltPlacement p;
    p.clip = space.toUp(layout.frame);
    p.floor = p.clip.translated(0, -p.clip.height());
    const QPointF centre = p.clip.center();
    const double distance = Perspective::cameraDistance(canvas);
    p.quad = Perspective::quad(p.clip, centre, tilt, distance);
    p.floorQuad = Perspective::quad(p.floor, centre, tilt, distance);
    if (!p.quad.isConvex()) return std::nullopt;
    const QRectF bounds = p.quad.bounds();
    const double margin = kTiltMargin * std::min(canvas.width(), canvas.height());
    const double room = std::min((canvas.width() - 2 * margin) / bounds.width(),
                                 (canvas.height() - 2 * margin) / bounds.height());
    const double k = std::clamp(room, 0.0, 1.0);
    const QPointF shift = centre - bounds.center();
    for (Perspective::Quad* q : {&p.quad, &p.floorQuad})
        *q = q->scaled(k, bounds.center()).offsetBy(shift.x(), shift.y());
    if (!p.quad.isConvex()) return std::nullopt;
    return p;
}

// The lower part of the frame in `layer`, mirrored and fading out, as the floor's picture.
QImage floorReflection(const QImage& layer, const QRect& frame) {
    QImage mirror = layer.copy(frame).mirrored(false, true).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&mirror);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    QLinearGradient fade(0, 0, 0, mirror.height() * kReflectionReach);
    fade.setColorAt(0, QColor::fromRgbF(0, 0, 0, float(kReflectionOpacity)));
    fade.setColorAt(1, Qt::transparent);
    painter.fillRect(mirror.rect(), fade);
    return mirror;
}

// Draws the finished, flat shot `layer` (canvas-sized) tilted in perspective with the video
// renderer's projection: backdrop, the projected shape's shadow, the floor reflection, then the
// shot. False when the tilt can't be drawn, so the caller draws the shot flat.
bool drawTiltedLook(QImage& canvas, const ShotLook& look, ShotLayout& layout, const QImage& layer, const Tilt& tilt,
                    const ShotRenderer::Options& options) {
    const auto placed = placeTilt(layout, tilt);
    if (!placed) return false;
    const CanvasSpace space{double(canvas.height())};
    const auto toQuad = perspectiveTransform(placed->clip, placed->quad, space);
    if (!toQuad) return false;
    drawBackdrop(canvas, look, options);
    QPainter painter(&canvas);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const Look video = videoLook(look);
    if (video.shadowStyle != ShadowStyle::none) {
        QImage shape(canvas.size(), QImage::Format_ARGB32_Premultiplied);
        shape.fill(Qt::transparent);
        {
            QPainter shapePainter(&shape);
            shapePainter.setRenderHint(QPainter::Antialiasing);
            shapePainter.setTransform(*toQuad);
            shapePainter.fillPath(roundedRectPath(placed->clip, frameRadius(look, layout), space), Qt::white);
        }
        const QImage shadow = FrameRenderer::dropShadow(video, shape, 1, canvas.size());
        if (!shadow.isNull()) painter.drawImage(0, 0, shadow);
    }
    if (look.tilt->reflection && placed->floorQuad.isConvex()) {
        const QRect frame = layout.frame.toAlignedRect().intersected(layer.rect());
        const QImage mirror = floorReflection(layer, frame);
        FrameRenderer::tilt(painter, mirror, space.toImage(placed->floor).topLeft(), placed->floor, placed->floorQuad, space);
    }
    FrameRenderer::tilt(painter, layer, QPointF(0, 0), placed->clip, placed->quad, space);
    layout.tilt = *toQuad;
    return true;
}

void drawWatermark(QPainter& painter, const ShotWatermark& watermark, QSize canvas, const ShotRenderer::Options& options) {
    if (!watermark.enabled) return;
    const BrandPreset* brand = watermark.brand(options.brandKits, options.defaultBrandID);
    const double width = watermark.size * canvas.width();
    const double margin = 0.03 * std::min(canvas.width(), canvas.height());
    QImage art;
    if (watermark.kind == ShotWatermark::Kind::logo && brand && brand->logo) {
        if (const auto logo = ShotImaging::loadImage(*brand->logo))
            art = logo->scaledToWidth(std::max(1, int(width)), Qt::SmoothTransformation);
    } else {
        const QString text = watermark.resolvedText(brand);
        if (text.isEmpty()) return;
        Artwork::Pill pill;
        pill.text = text;
        pill.fontSize = std::max(8.0, width / std::max<qsizetype>(text.size(), 4) * 1.6);
        pill.weight = 0.5;
        if (const auto image = Artwork::shared().pill(pill)) art = *image;
    }
    if (art.isNull()) return;
    const QSizeF s = art.size();
    QPointF at;
    switch (watermark.position) {
    case ShotWatermark::Position::topLeft: at = {margin, margin}; break;
    case ShotWatermark::Position::topRight: at = {canvas.width() - margin - s.width(), margin}; break;
    case ShotWatermark::Position::center: at = {(canvas.width() - s.width()) / 2, (canvas.height() - s.height()) / 2}; break;
    case ShotWatermark::Position::bottomLeft: at = {margin, canvas.height() - margin - s.height()}; break;
    case ShotWatermark::Position::bottomRight: at = {canvas.width() - margin - s.width(), canvas.height() - margin - s.height()}; break;
    }
    painter.save();
    painter.setOpacity(watermark.opacity);
    painter.drawImage(at, art);
    painter.restore();
}

void drawPlaced(QPainter& painter, const PlacedArt& art, const QTransform& placement) {
    painter.save();
    painter.setTransform(art.transform * placement, true);
    painter.drawImage(QPointF(0, 0), art.image);
    painter.restore();
}

void drawStep(QPainter& painter, const ShotAnnotation& mark, const QString& label, QPointF anchor, double fontSize) {
    const QSizeF badge = ShotRenderer::stepBadgeSize(label, fontSize);
    const QRectF rect(anchor - QPointF(badge.width() / 2, badge.height() / 2), badge);
    painter.save();
    painter.setPen(QPen(Qt::white, std::max(1.0, fontSize * 0.12)));
    painter.setBrush(toQColor(mark.color));
    painter.drawRoundedRect(rect, badge.height() / 2, badge.height() / 2);
    painter.setPen(Qt::white);
    painter.setFont(FontMap::font(FontMap::Face::display, fontSize * 0.95, QFont::Bold));
    painter.drawText(rect, Qt::AlignCenter, label);
    painter.restore();
    if (mark.text.trimmed().isEmpty()) return;
    Artwork::Pill pill;
    pill.text = mark.text;
    pill.fontSize = fontSize;
    pill.background = RGBAColor{0.06, 0.07, 0.13, 0.88};
    pill.weight = 0.3;
    pill.maxWidth = fontSize * 24;
    if (const auto image = Artwork::shared().pill(pill))
        painter.drawImage(QPointF(rect.right() + fontSize * 0.4, anchor.y() - image->height() / 2.0), *image);
}

void drawText(QPainter& painter, const ShotAnnotation& mark, const QRectF& box, double fontSize, double maxWidth) {
    Artwork::Pill pill;
    pill.text = mark.text;
    pill.fontSize = fontSize;
    pill.weight = 0.5;
    pill.maxWidth = std::max(maxWidth, fontSize * 4);
    switch (mark.textStyle) {
    case ShotAnnotation::TextStyle::filled: pill.background = mark.color; break;
    case ShotAnnotation::TextStyle::outline:
    case ShotAnnotation::TextStyle::plain: pill.textColor = mark.color; break;
    }
    const auto image = Artwork::shared().pill(pill);
    if (!image) return;
    painter.drawImage(box.topLeft(), *image);
    if (mark.textStyle == ShotAnnotation::TextStyle::outline) {
        const double line = std::max(1.0, fontSize * 0.1);
        if (const auto outline = Artwork::shared().box(QSizeF(image->size()), mark.color, line, fontSize * 0.5, 1))
            drawPlaced(painter, *outline, QTransform::fromTranslate(box.left() - line, box.top() - line));
    }
}

// One mark, unless it is a redaction or of an unknown kind; `labels` numbers the steps.
void drawOneMark(QPainter& painter, const ShotAnnotation& mark, const QHash<QUuid, QString>& labels, const ShotLayout& layout,
                 const ShotRenderer::Options& options) {
    if (mark.kind.isRedaction() || !mark.kind.isKnown()) return;
    const double s = layout.displayScale();
    Artwork& art = Artwork::shared();
    const double stroke = bounded(mark.strokeWidth, ShotAnnotation::kDefaultStrokeWidth, kMaxStroke) * s;
    const double font = bounded(mark.fontSize, ShotAnnotation::kDefaultFontSize, kMaxFont) * s;
    const QRectF box = layout.canvasRect(mark.rect);
    if (!box.isValid() && mark.kind != ShotAnnotation::Kind::Known::step && mark.kind != ShotAnnotation::Kind::Known::text &&
        mark.kind != ShotAnnotation::Kind::Known::arrow)
        return;
    switch (mark.kind.known) {
    case ShotAnnotation::Kind::Known::arrow:
        if (const auto arrow = art.arrow(layout.canvasPoint(mark.from), layout.canvasPoint(mark.to), mark.color, stroke, 1))
            drawPlaced(painter, *arrow, QTransform());
        break;
    case ShotAnnotation::Kind::Known::box:
        if (const auto outline = art.box(box.size(), mark.color, stroke, std::min(box.width(), box.height()) * 0.08, 1))
            drawPlaced(painter, *outline, QTransform::fromTranslate(box.left() - stroke, box.top() - stroke));
        break;
    case ShotAnnotation::Kind::Known::highlight: {
        QColor color = toQColor(mark.color);
        color.setAlphaF(float(kHighlightAlpha));
        painter.save();
        painter.setCompositionMode(QPainter::CompositionMode_Multiply);
        painter.fillRect(box, color);
        painter.restore();
        break;
    }
    case ShotAnnotation::Kind::Known::spotlight: {
        QPainterPath dim;
        dim.addRect(layout.content);
        QPainterPath hole;
        hole.addRoundedRect(box, 0.01 * std::min(layout.content.width(), layout.content.height()),
                            0.01 * std::min(layout.content.width(), layout.content.height()));
        painter.fillPath(dim.subtracted(hole), QColor::fromRgbF(0, 0, 0, float(kSpotlightDim)));
        break;
    }
    case ShotAnnotation::Kind::Known::step:
        if (options.includesSteps) drawStep(painter, mark, labels.value(mark.id), box.topLeft(), font);
        break;
    case ShotAnnotation::Kind::Known::text:
        if (!mark.text.isEmpty()) drawText(painter, mark, box, font, layout.content.right() - box.left());
        break;
    case ShotAnnotation::Kind::Known::blur:
    case ShotAnnotation::Kind::Known::pixelate:
    case ShotAnnotation::Kind::Known::other: break;
    }
}

void drawMarks(QPainter& painter, const Shot& shot, const ShotLayout& layout, const ShotRenderer::Options& options) {
    const QHash<QUuid, QString> labels = StepNumbering::numbers(shot.annotations);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.save();
    painter.setClipRect(layout.content);
    for (const ShotAnnotation& mark : shot.annotations)
        if (!options.hidden.contains(mark.id)) drawOneMark(painter, mark, labels, layout, options);
    painter.restore();
}

} // namespace

QSizeF ShotRenderer::stepBadgeSize(const QString& label, double fontSize) {
    const double h = 1.75 * fontSize;
    const QFontMetricsF metrics = FontMap::metrics(FontMap::font(FontMap::Face::display, 0.95 * fontSize, QFont::Bold));
    return {std::max(h, 0.9 * fontSize + metrics.horizontalAdvance(label)), h};
}

QSizeF ShotRenderer::textSize(const QString& text, double fontSize) {
    if (text.isEmpty() || !std::isfinite(fontSize) || fontSize <= 0) return {};
    Artwork::Pill pill;
    pill.text = text;
    pill.fontSize = std::min(fontSize, kMaxFont);
    pill.weight = 0.5;
    pill.background = RGBAColor::white;
    const std::optional<QImage> image = Artwork::shared().pill(pill);
    return image ? QSizeF(image->size()) : QSizeF();
}

void ShotRenderer::drawMark(QPainter& painter, const Shot& shot, const ShotAnnotation& mark, const ShotLayout& layout) {
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setClipRect(layout.content, Qt::IntersectClip);
    drawOneMark(painter, mark, StepNumbering::numbers(shot.annotations), layout, Options());
    painter.restore();
}

QImage ShotRenderer::redacted(const QImage& picture, const ShotAnnotation& mark, const QRect& region, double scale) {
    if (region.isEmpty() || !(scale > 0)) return {};
    if (mark.kind == ShotAnnotation::Kind::Known::blur) {
        const double sigma = std::max(4.0, kBlurSigma * std::min(region.width(), region.height()) / scale) * scale;
        return imageops::gaussianBlurRegion(picture, sigma, imageops::EdgeMode::Clamp, region);
    }
    const double cell = std::max(8.0, kPixelCell * std::min(region.width(), region.height()) / scale) * scale;
    return imageops::pixellateRegion(picture, cell, region.topLeft(), region);
}

std::optional<ShotRenderer::Result> ShotRenderer::draw(const Shot& shot, const QImage& original, const Options& options) {
    if (original.isNull()) return std::nullopt;
    const std::optional<ShotLook> look = options.appliesLook ? shot.effectiveLook(options.presetLook) : std::nullopt;
    std::optional<ShotLook> drawn = look && !look->isPlain() ? look : std::nullopt;
    const std::optional<NRect> crop = options.ignoresCrop || !shot.crop ? std::nullopt : std::optional(shot.crop->rect);
    const double captureScale = shot.capture.scale;
    const ShotLayout layout = ShotLayout::make(original.size(), captureScale, crop, drawn,
                                               options.scale.value_or(std::max(1.0, std::round(captureScale))),
                                               options.maxPixel);
    QImage canvas(layout.canvasSize, QImage::Format_ARGB32_Premultiplied);
    if (canvas.isNull()) return std::nullopt;
    canvas.fill(Qt::transparent);
    FontMap::prepareForText(canvas);
    const QImage picture = contentPicture(shot, original, layout, options);
    const std::optional<Tilt> tilt = drawn && drawn->tilt && !drawn->tilt->isFlat() && !options.flattensTilt
                                         ? std::optional(drawn->tilt->tilt())
                                         : std::nullopt;
    ShotLayout placed = layout;
    bool tilted = false;
    if (tilt) {
        // The shot and its marks are drawn flat onto a layer, which then turns in space.
        QImage layer = canvas;
        {
            QPainter painter(&layer);
            drawBody(painter, *drawn, layout, picture);
            drawMarks(painter, shot, layout, options);
        }
        tilted = drawTiltedLook(canvas, *drawn, placed, layer, *tilt, options);
    }
    if (!tilted) {
        if (drawn)
            drawFlatLook(canvas, *drawn, layout, picture, options);
        else
            QPainter(&canvas).drawImage(layout.content.topLeft(), picture);
        FontMap::prepareForText(canvas);
        QPainter painter(&canvas);
        drawMarks(painter, shot, layout, options);
    }
    FontMap::prepareForText(canvas);
    if (drawn && drawn->watermark) {
        QPainter painter(&canvas);
        drawWatermark(painter, *drawn->watermark, canvas.size(), options);
    }
    return Result{canvas, placed};
}

} // namespace vistrel

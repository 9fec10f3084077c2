// The look pass: one look and one layout geometry drawn at one recording time.

#include "Render/frame/DeviceChrome.h"
#include "Render/frame/FrameMemory.h"
#include "Render/frame/FrameRenderer.h"
#include "Render/frame/ImageCache.h"
#include "Render/frame/ScaledPicture.h"

#include "Render/imageops/DirectionalBlur.h"
#include "Render/imageops/ImageLimits.h"

#include <QJsonDocument>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace vistrel {

struct FrameRenderer::LookFrame {
    const Look* look = nullptr;
    CameraLayout::Geometry geometry;
    double seconds = 0;
    QRect crop;     // of the screen picture, image coordinates
    QRectF content; // the unzoomed screen rectangle, y up
    CameraView view;
    QRectF zoomed; // the zoomed screen rectangle, y up
    double pixelsPerSourcePixel = 1;
    DeviceFrame device = DeviceFrame::none;
    RoundedTarget screen; // where the screen picture goes, with its corner mask
    double maskRadius = 0;
    QRectF chrome; // the device frame around the screen (the screen itself without one), y up
    double shadowRadius = 0;
    QImage background; // unzoomed

    ScreenLayer layer(std::optional<QRectF> clip, double captureScale) const {
        return {seconds, zoomed, view.zoom, pixelsPerSourcePixel * captureScale, clip};
    }
};

namespace {

constexpr double kLeastZoomChange = 0.003;
constexpr double kLeastMovement = 1.5;
constexpr double kMaxZoomBlurAmount = 4;
constexpr double kMaxMotionBlurRadius = 10;
constexpr double kTiltMargin = 0.03;       // of the canvas's shorter side, around the device frame
constexpr double kTiltRegionGrowth = 0.75; // of the screen region's size, on every side

bool isNone(const Background& background) {
    return background == Background::none();
}

// The rectangle of the screen picture the look's crop keeps, whole pixels, image coordinates.
QRect cropRect(QSize picture, const NRect& crop) {
    return integralRect(QRectF(picture.width() * crop.x, picture.height() * crop.y,
                               picture.width() * crop.width, picture.height() * crop.height));
}

// Whole-pixel rectangles fully inside a rounded rectangle (image coordinates), where an opaque
// picture hides everything beneath it.
QRegion opaqueInterior(const QRectF& rect, double radius) {
    if (!isDrawableRect(rect)) return {}; // drawn nowhere, so hiding nothing
    const auto inside = [](const QRectF& r) {
        const int left = int(std::ceil(r.left()));
        const int top = int(std::ceil(r.top()));
        const int right = int(std::floor(r.right()));
        const int bottom = int(std::floor(r.bottom()));
        return right > left && bottom > top ? QRegion(left, top, right - left, bottom - top) : QRegion();
    };
    const double r = std::clamp(radius, 0.0, std::min(rect.width(), rect.height()) / 2);
    return inside(rect.adjusted(r, 0, -r, 0)) + inside(rect.adjusted(0, r, 0, -r));
}

// How round the zoomed screen's corners may be: a corner inside the region only as round as it
// stands clear of the region's edges, so that a zoom reaching a corner of the recording shows a
// square corner there and nothing of what lies behind; a corner beyond the region does not count.
double cornerRoom(const QRectF& screen, const QRectF& region) {
    constexpr double kTouching = 0.5; // pixels
    const double horizontal[] = {screen.left() - region.left(), region.right() - screen.right()};
    const double vertical[] = {screen.top() - region.top(), region.bottom() - screen.bottom()};
    double room = std::numeric_limits<double>::infinity();
    for (const double dx : horizontal)
        for (const double dy : vertical)
            if (dx > -kTouching && dy > -kTouching) room = std::min(room, std::max({dx, dy, 0.0}));
    return room;
}

QString backgroundKey(const Look& look, const std::optional<QImage>& picture, QSize canvas) {
    return QStringList{
        QStringLiteral("background"),
        QString::fromUtf8(QJsonDocument(look.background.toJson()).toJson(QJsonDocument::Compact)),
        look.edgeToEdge ? QStringLiteral("edge") : QStringLiteral("framed"),
        QString::number(picture ? picture->cacheKey() : 0),
        QString::number(canvas.width()),
        QString::number(canvas.height())}
        .join(u'|');
}

// Copies the pixels of `region` from `source` to `target`, both of one size and format.
void copyRegion(QImage& target, const QImage& source, const QRegion& region) {
    for (const QRect& rect : region) {
        const QRect r = rect.intersected(target.rect());
        for (int y = r.top(); y <= r.bottom(); ++y)
            std::memcpy(target.scanLine(y) + r.left() * 4, source.constScanLine(y) + r.left() * 4,
                        std::size_t(r.width()) * 4);
    }
}

// Makes the pixels of `region` transparent.
void clearRegion(QImage& target, const QRegion& region) {
    for (const QRect& rect : region) {
        const QRect r = rect.intersected(target.rect());
        for (int y = r.top(); y <= r.bottom(); ++y)
            std::memset(target.scanLine(y) + r.left() * 4, 0, std::size_t(r.width()) * 4);
    }
}

QImage blankCanvas(QSize canvas) {
    QImage image = frameCanvas(canvas);
    image.fill(Qt::transparent);
    return image;
}

// Whether the screen drawn onto `rect` (image coordinates) covers every pixel of the canvas in
// full, as drawScaledPicture rounds its coverage, though its edges or rounded corners may stop a
// fraction of a pixel short of the whole pixels beneath it.
bool coversWhole(const QRectF& rect, const RoundedTarget& target, QSize canvas) {
    constexpr double kRoundedAway = 0.5 / 255; // of a pixel: a coverage that rounds to full
    if (!(rect.left() <= kRoundedAway && rect.top() <= kRoundedAway && rect.right() >= canvas.width() - kRoundedAway &&
          rect.bottom() >= canvas.height() - kRoundedAway))
        return false;
    const double radius = std::clamp(target.radius, 0.0, std::min(rect.width(), rect.height()) / 2);
    if (radius <= 0) return true;
    // Of a corner's band, the canvas's corner pixel lies farthest from the corner's centre.
    const auto cornerCovered = [&](bool atLeft, bool atTop) {
        const QPointF centre(atLeft ? rect.left() + radius : rect.right() - radius,
                             atTop ? rect.top() + radius : rect.bottom() - radius);
        const QPointF pixel(atLeft ? 0.5 : canvas.width() - 0.5, atTop ? 0.5 : canvas.height() - 0.5);
        const bool inBand = (atLeft ? pixel.x() < centre.x() : pixel.x() > centre.x()) &&
                            (atTop ? pixel.y() < centre.y() : pixel.y() > centre.y());
        return !inBand || std::hypot(pixel.x() - centre.x(), pixel.y() - centre.y()) <= radius - 0.5;
    };
    return (!target.roundTop || (cornerCovered(true, true) && cornerCovered(false, true))) &&
           (!target.roundBottom || (cornerCovered(true, false) && cornerCovered(false, false)));
}

QRectF grown(const QRectF& rect, double dx, double dy) {
    return rect.adjusted(-dx, -dy, dx, dy);
}

} // namespace

// The part of `clip` (y up) that the tilt brings onto the canvas: the flat points under the
// canvas's corners, with a margin for the sampling; all of `clip` when the canvas reaches past
// what the tilted plane can show.
QRect FrameRenderer::visiblePart(const QRect& clip, const Tilt& tilt, QPointF centre, double distance) const {
    constexpr int kMargin = 2;
    // Bounds of points, kept by hand: QRectF::united takes a zero-size rectangle for no rectangle.
    QPointF low(std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity());
    QPointF high = -low;
    for (const QPointF corner : {QPointF(0, 0), QPointF(canvas_.width(), 0), QPointF(0, canvas_.height()),
                                 QPointF(canvas_.width(), canvas_.height())}) {
        const auto flat = Perspective::unproject(tilt, corner, centre, distance);
        if (!flat) return clip;
        low = QPointF(std::min(low.x(), flat->x()), std::min(low.y(), flat->y()));
        high = QPointF(std::max(high.x(), flat->x()), std::max(high.y(), flat->y()));
    }
    const QRect reach =
        integralRect(QRectF(low, high)).adjusted(-kMargin, -kMargin, kMargin, kMargin).intersected(clip);
    return reach.isEmpty() ? clip : reach;
}

QImage FrameRenderer::cachedBackground(const Look& look) const {
    const auto& picture = scene_->backgroundImage();
    return ImageCache::frames().obtain(backgroundKey(look, picture, canvas_),
                                       [&] { return background(look, picture, canvas_); });
}

FrameRenderer::LookFrame FrameRenderer::prepareLook(const QImage& screen,
                                                    const CameraLayout::Geometry& geometry,
                                                    double seconds) const {
    return prepareLook(screen.size(), screen.devicePixelRatio(), geometry, seconds);
}

FrameRenderer::LookFrame FrameRenderer::prepareLook(QSize screen, double screenPixelRatio,
                                                    const CameraLayout::Geometry& geometry,
                                                    double seconds) const {
    const Look& look = scene_->project().look();
    LookFrame f;
    f.look = &look;
    f.geometry = geometry;
    f.seconds = seconds;
    f.crop = cropRect(screen, look.crop);

    const double pad = geometry.screenPadding;
    const QRectF available = geometry.screenRegion.adjusted(pad, pad, -pad, -pad);
    f.device = look.edgeToEdge ? DeviceFrame::none : look.deviceFrame;
    if (available.width() > 1 && available.height() > 1) {
        const double aspect = double(f.crop.width()) / std::max(f.crop.height(), 1);
        f.content = DeviceChrome::screenRect(available, f.device, aspect);
    } else {
        f.content = geometry.screenRegion;
    }
    f.view = cameraState(geometry, seconds, f.content);
    f.zoomed = f.view.transform.mapRect(f.content);
    // A picture decoded smaller than the recording (a preview's) has a pixel ratio below 1.
    f.pixelsPerSourcePixel = f.zoomed.width() * screenPixelRatio / std::max(f.crop.width(), 1);

    const double m = std::min(canvas_.width(), canvas_.height());
    const CanvasSpace space{double(canvas_.height())};
    const double width = f.zoomed.width();
    switch (f.device) {
    case DeviceFrame::macBook:
        f.maskRadius = 0.006 * width;
        break;
    case DeviceFrame::browser:
        f.maskRadius = 0.01 * width;
        break;
    case DeviceFrame::none:
        f.maskRadius =
            look.edgeToEdge ? 0 : std::min(m * look.cornerRadius * f.view.zoom, cornerRoom(f.zoomed, geometry.screenRegion));
        break;
    }
    // A browser's toolbar sits on the screen's top edge: only its bottom corners are rounded.
    f.screen = {space.toImage(f.zoomed), f.maskRadius, f.device != DeviceFrame::browser, true};
    f.chrome = DeviceChrome::frameRect(f.zoomed, f.device);
    f.shadowRadius = f.device == DeviceFrame::none ? f.maskRadius : 0.014 * width;
    f.background = cachedBackground(look);
    return f;
}

int FrameRenderer::lookScreenReduction(QSize screen, const CameraLayout::Geometry& geometry,
                                       double seconds) const {
    const LookFrame f = prepareLook(screen, 1, geometry, seconds);
    return scaledPictureReduction(f.crop, screen, f.screen.rect);
}

QImage FrameRenderer::renderLook(const QImage& screen, const std::optional<CameraPicture>& camera,
                                 const CameraLayout::Geometry& geometry, double seconds,
                                 double visibility) const {
    if (!imageops::boundedImageSize(canvas_)) return {};
    const LookFrame f = prepareLook(screen, geometry, seconds);
    const QImage masked = applyPrivacyMasks(screen, *scene_, seconds);

    QImage frame;
    if (!drawTilted(frame, f, masked, visibility)) drawFlat(frame, f, masked);
    if (frame.isNull()) return frame;

    const QRectF canvasRect(QPointF(0, 0), QSizeF(canvas_));
    if (geometry.screenRegion != canvasRect) {
        // Outside its region the screen layer gives way to the unzoomed background.
        const QRect region = CanvasSpace{double(canvas_.height())}.toImage(geometry.screenRegion).toRect();
        copyRegion(frame, f.background, QRegion(frame.rect()) - QRegion(region));
    }
    const auto& cameraRect = geometry.cameraRect;
    if (camera && cameraRect && cameraRect->width() > 2 && cameraRect->height() > 2)
        compositeCamera(frame, *camera, *f.look, *cameraRect, geometry.cameraRadius);
    return frame;
}

QImage FrameRenderer::shadowedStage(const LookFrame& f) const {
    const Look& look = *f.look;
    const QString key =
        QStringList{QStringLiteral("stage"),       backgroundKey(look, scene_->backgroundImage(), canvas_),
                    keyNumber(look.shadowOpacity), keyNumber(look.shadowRadius),
                    enumText(look.shadowStyle),    keyNumber(f.chrome.x()),
                    keyNumber(f.chrome.y()),       keyNumber(f.chrome.width()),
                    keyNumber(f.chrome.height()),  keyNumber(f.shadowRadius),
                    keyNumber(f.view.zoom)}
            .join(u'|');
    return ImageCache::frames().obtain(key, [&] {
        QImage stage = f.background.copy();
        drawRoundedRectShadow(stage, stage.rect(), look, f.chrome, f.shadowRadius, f.view.zoom);
        return stage;
    });
}

void FrameRenderer::drawZoomedBackground(QImage& frame, const QRegion& area, const Look& look,
                                         const CameraView& view) const {
    const QImage background = cachedBackground(look);
    const QTransform toFrame =
        CanvasSpace{double(canvas_.height())}.imageTransform(view.transform, canvas_.height());
    if (toFrame.type() > QTransform::TxScale) {
        QPainter painter(&frame);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setClipRegion(area);
        painter.setTransform(toFrame);
        painter.drawImage(QPointF(0, 0), background);
        return;
    }
    // A camera only pans and zooms, so the background is a scaled picture; drawn through a view of
    // each rectangle of the area, it touches nothing else.
    const RoundedTarget target{toFrame.mapRect(QRectF(background.rect())), 0, false, false};
    for (const QRect& rect : area) {
        const QRect r = rect & frame.rect();
        if (r.isEmpty()) continue;
        QImage view(frame.scanLine(r.top()) + std::size_t(r.left()) * 4, r.width(), r.height(),
                    frame.bytesPerLine(), frame.format());
        drawScaledPicture(view, r.topLeft(), background, background.rect(), target);
    }
}

void FrameRenderer::drawFlat(QImage& frame, const LookFrame& f, const QImage& screen) const {
    const Look& look = *f.look;
    const CanvasSpace space{double(canvas_.height())};
    const QRectF zoomed = space.toImage(f.zoomed);
    // Nothing shows through an opaque screen, so what lies beneath it is not drawn at all.
    QRegion beneath(QRect(QPoint(0, 0), canvas_));
    const bool opaqueScreen =
        !screen.isNull() && !screen.hasAlphaChannel() && !f.crop.intersected(screen.rect()).isEmpty();
    if (opaqueScreen && f.device == DeviceFrame::none) beneath -= opaqueInterior(zoomed, f.maskRadius);

    // Every pixel is written: the background where it shows, the screen over the rest.
    const bool castsShadow = !look.edgeToEdge && look.shadowOpacity > 0 && !isNone(look.background);
    frame = frameCanvas(canvas_);
    QPainter painter;
    if (beneath.isEmpty()) {
        painter.begin(&frame); // a zoomed screen covers the whole canvas
        painter.setRenderHint(QPainter::Antialiasing);
    } else if (f.view.zoom > 1) {
        clearRegion(frame, beneath);
        drawZoomedBackground(frame, beneath, look, f.view);
        // Each frame of a zoom has a shadow of its own, drawn only where it shows.
        if (castsShadow)
            for (const QRect& area : beneath)
                drawRoundedRectShadow(frame, area, look, f.chrome, f.shadowRadius, f.view.zoom);
        painter.begin(&frame);
        painter.setRenderHint(QPainter::Antialiasing);
    } else {
        copyRegion(frame, castsShadow ? shadowedStage(f) : f.background, beneath);
        painter.begin(&frame);
        painter.setRenderHint(QPainter::Antialiasing);
    }
    drawDeviceFrame(painter, f);
    painter.end();

    drawScaledPicture(frame, QPoint(0, 0), screen, f.crop, f.screen);

    const ScreenLayer layer = f.layer(std::nullopt, scene_->project().capture.scale);
    painter.begin(&frame);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    drawAnnotations(painter, layer);
    drawClickEffects(painter, layer);
    painter.end();

    applyMotionBlur(frame, f);
    QPainter cursor(&frame);
    cursor.setRenderHint(QPainter::Antialiasing);
    cursor.setRenderHint(QPainter::SmoothPixmapTransform);
    drawCursor(cursor, layer);
}

bool FrameRenderer::drawTilted(QImage& frame, const LookFrame& f, const QImage& screen,
                               double visibility) const {
    const auto tiltNow = screenTilt(f.seconds, f.geometry, visibility);
    if (!tiltNow) return false;
    const Look& look = *f.look;
    const double w = canvas_.width();
    const double h = canvas_.height();
    const double m = std::min(w, h);
    const QRectF& region = f.geometry.screenRegion;
    const QRectF reach = grown(f.chrome, kTiltMargin * m, kTiltMargin * m)
                             .intersected(grown(region, kTiltRegionGrowth * region.width(),
                                                kTiltRegionGrowth * region.height()));
    const QRect clipArea = integralRect(reach);
    if (clipArea.isEmpty() || clipArea.width() <= 2 || clipArea.height() <= 2) return false;
    if (!imageops::boundedImageSize(clipArea.size())) return false;
    const QRectF clip(clipArea);
    const double distance = std::max({w, h, 1.0}) * Perspective::kCameraDistanceFactor;
    const Perspective::Quad quad = Perspective::quad(clip, region.center(), *tiltNow, distance);
    if (!quad.isConvex()) return false;

    const CanvasSpace space{h};
    const ScreenLayer layerInfo = f.layer(clip, scene_->project().capture.scale);

    // The screen layer, drawn in canvas coordinates into an image covering the part of the clip
    // rectangle that lands on the canvas once tilted.
    const QRect layerArea = visiblePart(clipArea, *tiltNow, region.center(), distance);
    QImage layer = blankCanvas(layerArea.size());
    const QPoint layerOrigin = space.toImage(QRectF(layerArea)).topLeft().toPoint();
    {
        QPainter painter(&layer);
        painter.translate(-layerOrigin);
        drawDeviceFrame(painter, f);
    }
    drawScaledPicture(layer, layerOrigin, screen, f.crop, f.screen);
    {
        QPainter painter(&layer);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.translate(-layerOrigin);
        drawAnnotations(painter, layerInfo);
        drawClickEffects(painter, layerInfo);
        drawCursor(painter, layerInfo);
    }

    // The backdrop: an edge-to-edge look still shows its real background behind a tilted screen.
    Look backdropLook = look;
    if (look.edgeToEdge && !isNone(look.background)) backdropLook.edgeToEdge = false;
    frame = blankCanvas(canvas_);
    if (f.view.zoom > 1) drawZoomedBackground(frame, QRegion(frame.rect()), backdropLook, f.view);
    QPainter painter(&frame);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!(f.view.zoom > 1)) painter.drawImage(QPointF(0, 0), cachedBackground(backdropLook));

    if (look.shadowOpacity > 0 && !isNone(look.background)) {
        QImage shape = blankCanvas(canvas_);
        {
            QPainter shapePainter(&shape);
            shapePainter.setRenderHint(QPainter::Antialiasing);
            if (const auto toQuad = perspectiveTransform(clip, quad, space)) {
                shapePainter.setTransform(*toQuad);
                shapePainter.fillPath(roundedRectPath(f.chrome, f.shadowRadius, space), Qt::white);
            }
        }
        const QImage shadow = dropShadow(look, shape, f.view.zoom, canvas_);
        if (!shadow.isNull()) painter.drawImage(QPointF(0, 0), shadow);
    }
    tilt(painter, layer, layerOrigin, clip, quad, space);
    painter.end();
    applyMotionBlur(frame, f);
    return true;
}

FrameRenderer::CameraBlur FrameRenderer::cameraBlur(const LookFrame& f) const {
    if (!f.look->motionBlur) return {};
    const CameraView before =
        cameraState(f.geometry, std::max(f.seconds - kMotionBlurLookBack, 0.0), f.content);
    const QRectF previous = before.transform.mapRect(f.content);
    const QRectF& current = f.zoomed;
    const QPointF movement = current.center() - previous.center();
    const double distance = std::hypot(movement.x(), movement.y());
    const double zoomChange = std::abs(current.width() / std::max(previous.width(), 1.0) - 1);
    const CanvasSpace space{double(canvas_.height())};
    CameraBlur blur;
    if (zoomChange > kLeastZoomChange)
        blur.zoom = {space.toImage(current.center() - movement), std::min(zoomChange * 120, kMaxZoomBlurAmount)};
    // The smear runs along the movement; image y runs downwards.
    if (distance > kLeastMovement)
        blur.motion = {std::atan2(-movement.y(), movement.x()), std::min(distance * 0.25, kMaxMotionBlurRadius)};
    return blur;
}

void FrameRenderer::applyMotionBlur(QImage& frame, const LookFrame& f) const {
    const CameraBlur blur = cameraBlur(f);
    if (blur.zoom) imageops::zoomBlurInPlace(frame, blur.zoom->first, blur.zoom->second);
    if (blur.motion) imageops::motionBlurInPlace(frame, blur.motion->first, blur.motion->second);
}

bool FrameRenderer::drawPlanarLook(const PlanarSource& screen, const CameraLayout::Geometry& geometry,
                                   double seconds, const PlanarPicture& out) const {
    if (screenTilt(seconds, geometry, 1)) return false;
    const QSize screenSize(screen.width, screen.height);
    const LookFrame f = prepareLook(screenSize, 1, geometry, seconds);
    if (f.device != DeviceFrame::none || f.crop.intersected(QRect(QPoint(0, 0), screenSize)).isEmpty()) return false;
    const CameraBlur blur = cameraBlur(f);
    if (hasPrivacyMasks(*scene_, seconds)) return false;
    const auto& annotations = scene_->project().timeline.annotations;
    if (std::any_of(annotations.begin(), annotations.end(),
                    [&](const Annotation& a) { return a.range.start <= seconds && seconds < a.range.end; }))
        return false;
    if (scaledPictureReduction(f.crop, screenSize, f.screen.rect) != 1) return false;

    // As drawFlat draws it: the stage where the opaque screen leaves it in view, the screen over it.
    const Look& look = *f.look;
    const CanvasSpace space{double(canvas_.height())};
    const QRectF zoomed = space.toImage(f.zoomed);
    const QRegion beneath = QRegion(QRect(QPoint(0, 0), canvas_)) - opaqueInterior(zoomed, f.maskRadius);
    const bool castsShadow = !look.edgeToEdge && look.shadowOpacity > 0 && !isNone(look.background);
    if (!beneath.isEmpty() && !coversWhole(zoomed, f.screen, canvas_) && f.view.zoom > 1) {
        // A zoom shows a background of its own in every frame, as much as the screen leaves in
        // view: drawn there in RGB (to whole chroma blocks) and converted there only.
        QRegion blocks;
        for (const QRect& r : beneath)
            blocks += QRect(QPoint(r.left() & ~1, r.top() & ~1), QPoint(r.right() | 1, r.bottom() | 1));
        blocks &= QRect(QPoint(0, 0), canvas_);
        QImage rgb = frameCanvas(canvas_);
        if (rgb.isNull()) return false;
        clearRegion(rgb, blocks);
        drawZoomedBackground(rgb, blocks, look, f.view);
        if (castsShadow)
            for (const QRect& area : blocks)
                drawRoundedRectShadow(rgb, area, look, f.chrome, f.shadowRadius, f.view.zoom);
        for (const QRect& area : blocks)
            convertInto(rgb, area, out);
    } else if (!beneath.isEmpty() && !coversWhole(zoomed, f.screen, canvas_)) {
        const QImage stage = castsShadow ? shadowedStage(f) : f.background;
        const QImage planar = ImageCache::frames().obtain(QStringLiteral("planar|%1").arg(stage.cacheKey()),
                                                          [&] { return planarImage(stage); });
        if (planar.isNull()) return false;
        copyPlanes(planesOf(planar), out);
    }
    drawScaledPlanes(out, screen, f.crop, f.screen);

    const ScreenLayer layer = f.layer(std::nullopt, scene_->project().capture.scale);
    for (const PlacedArt& mark : clickMarks(layer))
        blendDrawing(out, mark.target, [&](QPainter& painter) {
            painter.setOpacity(mark.opacity);
            painter.drawImage(mark.target, mark.image);
        });
    if (blur.zoom) zoomBlurPlanes(out, blur.zoom->first, blur.zoom->second);
    if (blur.motion) motionBlurPlanes(out, blur.motion->first, blur.motion->second);
    if (const std::optional<PlacedCursor> cursor = placeCursor(layer))
        blendDrawing(out, cursor->area(), [&](QPainter& painter) { cursor->draw(painter); });
    return true;
}

void FrameRenderer::blendDrawing(const PlanarPicture& out, const QRectF& area,
                                 const std::function<void(QPainter&)>& draw, const QString& key) const {
    // Whole chroma samples, with a pixel of room for the smoothing at the edges.
    QRect box = area.toAlignedRect().adjusted(-1, -1, 1, 1).intersected(QRect(QPoint(0, 0), canvas_));
    if (box.isEmpty()) return;
    const int left = box.left() & ~1, top = box.top() & ~1;
    const int right = std::min((box.right() + 2) & ~1, canvas_.width() & ~1);
    const int bottom = std::min((box.bottom() + 2) & ~1, canvas_.height() & ~1);
    if (right <= left || bottom <= top) return;
    box = QRect(left, top, right - left, bottom - top);
    const auto convert = [&] {
        QImage layer(box.size(), QImage::Format_ARGB32_Premultiplied);
        if (layer.isNull()) return QImage();
        layer.fill(Qt::transparent);
        {
            QPainter painter(&layer);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.translate(-box.topLeft());
            draw(painter);
        }
        return planarLayer(layer);
    };
    const QImage converted = key.isEmpty() ? convert() : ImageCache::frames().obtain(key, convert);
    blendPlanarLayer(out, converted, box.topLeft());
}

void FrameRenderer::drawDeviceFrame(QPainter& painter, const LookFrame& f) const {
    // Drawn for the unzoomed screen at the zoom, so a zoom reuses the frame's cached drawings.
    DeviceChrome::draw(painter, f.device, f.content.size(), f.view.zoom, QPointF(f.chrome.x(), f.chrome.y()),
                       CanvasSpace{double(canvas_.height())});
}

} // namespace vistrel

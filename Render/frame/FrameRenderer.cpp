#include "Render/frame/FrameRenderer.h"

#include "Render/frame/FrameMemory.h"
#include "Render/frame/ImageCache.h"
#include "Render/imageops/Blend.h"
#include "Render/imageops/ImageLimits.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace vistrel {
namespace {

// A recording narrower than its region by less than this has no padding to zoom through.
constexpr double kPaddingEpsilon = 0.5;
// How far past the fit, as a share of the recording, the room to lean toward a focus opens fully.
constexpr double kLeanEase = 0.1;

struct Span {
    double low;
    double length;
};

// The zoomed window's start along one axis. Larger than `outer` (the screen region), it is
// centred on it; wider than `inner` (the recording), it slides from the one's middle to the
// other's, keeping the whole recording in view; once it fits, it is centred on the focus and
// kept inside the recording. Only the shrinking beyond the fit gives room to lean toward the
// focus, so where padding surrounds the recording that room opens gradually: the view starts
// toward the focus slowly and speeds up, instead of holding its middle and then jumping sideways.
double placeWindow(double focus, double window, Span outer, Span inner) {
    if (window >= outer.length) return outer.low + (outer.length - window) / 2;
    if (window > inner.length) {
        const double progress = (outer.length - window) / (outer.length - inner.length);
        return outer.low + progress * (inner.low - outer.low);
    }
    const double middle = inner.low + (inner.length - window) / 2;
    double room = (inner.length - window) / 2;
    // Eased in from nothing, with no change of speed where the whole room is reached.
    const double ease = kLeanEase * inner.length;
    if (inner.length < outer.length - kPaddingEpsilon && room < ease) {
        const double u = room / ease;
        room *= u * (2 - u);
    }
    return middle + std::clamp(focus - window / 2 - middle, -room, room);
}

constexpr double kFullCover = 0.999;
constexpr double kVisibleJoinFade = 0.001;
constexpr double kNoZoom = 1.001;
constexpr double kPortraitSourceAspect = 1.2;

QImage blackCanvas(QSize canvas) {
    if (!imageops::boundedImageSize(canvas)) return {};
    QImage image(canvas, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    return image;
}

// Whether the cropped recording has a usable aspect of at most 1.2 (upright or nearly square).
bool isUsableUpright(const Project& project) {
    const NRect& crop = project.look().crop;
    const double aspect = double(project.capture.pixelWidth) /
                          double(std::max<std::int64_t>(project.capture.pixelHeight, 1)) * crop.width /
                          std::max(crop.height, 0.01);
    return std::isfinite(aspect) && aspect > 0.05 && aspect < 20 && aspect <= kPortraitSourceAspect;
}

double lerp(double a, double b, double u) {
    return a + (b - a) * u;
}

} // namespace

FrameRenderer::FrameRenderer(std::shared_ptr<const RenderScene> scene, QSize canvas)
    : scene_(std::move(scene)), canvas_(canvas) {
    // Every frame allocates several canvas-sized images; without this each one faults in
    // fresh pages.
    reuseFreedFrameMemory();
}

QImage FrameRenderer::renderFrame(const QImage& screen, const std::optional<CameraPicture>& camera,
                                  double outputSeconds) const {
    const double seconds = scene_->timeMap().sourceTime(outputSeconds);
    const auto looks = scene_->looks(seconds);
    if (!looks) return renderScene(screen, camera, outputSeconds, seconds);

    QImage frame = FrameRenderer(looks->scene, canvas_).renderFrame(screen, camera, outputSeconds);
    if (looks->previous && looks->progress < 1) {
        const QImage before =
            FrameRenderer(looks->previous, canvas_).renderFrame(screen, camera, outputSeconds);
        frame = imageops::dissolve(before, frame, looks->progress);
    }
    return frame;
}

bool FrameRenderer::renderPlanar(const PlanarSource& screen, double outputSeconds, const PlanarPicture& out) const {
    // Follows renderScene for a frame of one look and one layout, with no card over it.
    if (QSize(out.width, out.height) != canvas_ || canvas_.width() % 2 || canvas_.height() % 2) return false;
    const double seconds = scene_->timeMap().sourceTime(outputSeconds);
    if (scene_->looks(seconds) || scene_->fullScreenCardCover(outputSeconds) > 0 ||
        scene_->joinFade(seconds) > kVisibleJoinFade || !scene_->cards(outputSeconds).empty())
        return false;
    const RenderScene::LayoutState layout = scene_->layout(seconds);
    if (!(layout.progress >= 1 || layout.from == layout.to)) return false;
    const CameraLayout::Geometry look = geometry(layout.to);
    if (look.screenRegion != QRectF(QPointF(0, 0), QSizeF(canvas_))) return false;
    if (!drawPlanarLook(screen, look, seconds, out)) return false;
    // Captions, keys and the logo stay where they are over many frames: each is converted once.
    for (const OverlayArt& art : overlayArts(outputSeconds, seconds)) {
        const QString key = QStringLiteral("overlay|%1|%2|%3|%4|%5x%6")
                                .arg(art.image.cacheKey())
                                .arg(keyNumber(art.topLeft.x()), keyNumber(art.topLeft.y()), keyNumber(art.opacity))
                                .arg(canvas_.width())
                                .arg(canvas_.height());
        blendDrawing(
            out, QRectF(art.topLeft, QSizeF(art.image.size())),
            [&](QPainter& painter) {
                painter.setRenderHint(QPainter::Antialiasing, false);
                art.draw(painter);
            },
            key);
    }
    return true;
}

int FrameRenderer::screenReduction(QSize screen, double outputSeconds) const {
    const double seconds = scene_->timeMap().sourceTime(outputSeconds);
    const auto looks = scene_->looks(seconds);
    if (!looks) return sceneScreenReduction(screen, outputSeconds, seconds);
    const int reduction = FrameRenderer(looks->scene, canvas_).screenReduction(screen, outputSeconds);
    if (!looks->previous || looks->progress >= 1) return reduction;
    return std::min(reduction, FrameRenderer(looks->previous, canvas_).screenReduction(screen, outputSeconds));
}

// Follows renderScene's choice of geometries.
int FrameRenderer::sceneScreenReduction(QSize screen, double outputSeconds, double seconds) const {
    if (scene_->fullScreenCardCover(outputSeconds) >= kFullCover) return 1;
    const RenderScene::LayoutState layout = scene_->layout(seconds);
    if (layout.progress >= 1 || layout.from == layout.to)
        return lookScreenReduction(screen, geometry(layout.to), seconds);
    if (layout.transition == LayoutSegment::Transition::fade)
        return std::min(lookScreenReduction(screen, geometry(layout.from), seconds),
                        lookScreenReduction(screen, geometry(layout.to), seconds));
    return lookScreenReduction(screen, morphGeometry(geometry(layout.from), geometry(layout.to), layout.progress),
                               seconds);
}

QImage FrameRenderer::renderScene(const QImage& screen, const std::optional<CameraPicture>& camera,
                                  double outputSeconds, double seconds) const {
    const RenderScene::LayoutState layout = scene_->layout(seconds);
    const double cover = scene_->fullScreenCardCover(outputSeconds);

    QImage frame;
    if (cover >= kFullCover) {
        frame = blackCanvas(canvas_);
    } else {
        const double visibility = cover <= 0 ? 1 : 1 - cover;
        if (layout.progress >= 1 || layout.from == layout.to) {
            frame = renderLook(screen, camera, geometry(layout.to), seconds, visibility);
        } else if (layout.transition == LayoutSegment::Transition::fade) {
            const QImage from = renderLook(screen, camera, geometry(layout.from), seconds, visibility);
            const QImage to = renderLook(screen, camera, geometry(layout.to), seconds, visibility);
            frame = imageops::dissolve(from, to, layout.progress);
        } else {
            frame = renderLook(screen, camera,
                               morphGeometry(geometry(layout.from), geometry(layout.to), layout.progress),
                               seconds, visibility);
        }
    }
    if (frame.isNull()) return frame;

    const double fade = scene_->joinFade(seconds);
    if (fade > kVisibleJoinFade) {
        QPainter painter(&frame);
        painter.fillRect(frame.rect(), QColor::fromRgbF(0, 0, 0, float(std::min(fade, 1.0))));
    }
    renderOverlays(frame, outputSeconds, seconds);
    return frame;
}

CameraLayout::Geometry FrameRenderer::geometry(LayoutSegment::Layout layout) const {
    return CameraLayout::arrange(layout, scene_->project().look(), scene_->hasCamera(), QSizeF(canvas_));
}

CameraLayout::Geometry FrameRenderer::morphGeometry(const CameraLayout::Geometry& from,
                                                    const CameraLayout::Geometry& to, double progress) {
    CameraLayout::Geometry g;
    g.screenRegion = lerpRect(from.screenRegion, to.screenRegion, progress);
    g.cameraRadius = lerp(from.cameraRadius, to.cameraRadius, progress);
    g.zoomWeight = lerp(from.zoomWeight, to.zoomWeight, progress);
    g.screenPadding = lerp(from.screenPadding, to.screenPadding, progress);
    const auto pointAt = [](const QRectF& r) { return QRectF(r.center(), QSizeF(0, 0)); };
    if (from.cameraRect && to.cameraRect)
        g.cameraRect = lerpRect(*from.cameraRect, *to.cameraRect, progress);
    else if (to.cameraRect)
        g.cameraRect = lerpRect(pointAt(*to.cameraRect), *to.cameraRect, progress);
    else if (from.cameraRect)
        g.cameraRect = lerpRect(*from.cameraRect, pointAt(*from.cameraRect), progress);
    return g;
}

QPointF FrameRenderer::canvasPoint(NPoint point, const QRectF& screen) const {
    const NRect& crop = scene_->project().look().crop;
    const double cw = std::max(crop.width, 0.0001);
    const double ch = std::max(crop.height, 0.0001);
    return {screen.x() + screen.width() * (point.x - crop.x) / cw,
            screen.y() + screen.height() * (1 - (point.y - crop.y) / ch)};
}

FrameRenderer::CameraView FrameRenderer::cameraState(const CameraLayout::Geometry& geometry, double seconds,
                                                     const QRectF& screenContent) const {
    const CameraState camera = scene_->camera().value(seconds).value_or(CameraState::identity);
    double zoom = (camera.scale - 1) * geometry.zoomWeight + 1;

    const Project& project = scene_->project();
    const AspectRatio aspect = project.look().aspect;
    const bool portraitOutput = aspect == AspectRatio::r9x16 || aspect == AspectRatio::r4x5;
    const bool fillsUpright = portraitOutput && !isUsableUpright(project) && geometry.zoomWeight > 0.5;
    if (fillsUpright) {
        // A landscape recording fills the height of a portrait frame; the camera's own zoom counts half.
        const double usable = geometry.screenRegion.height() - 2 * geometry.screenPadding;
        const double fill = screenContent.height() <= 1 ? usable : usable / screenContent.height();
        zoom = ((camera.scale - 1) * 0.5 + 1) * std::max(fill, 1.0);
    }
    if (!(zoom > kNoZoom)) return {};

    const QRectF& region = geometry.screenRegion;
    // The recording inside the region: once the zoomed window fits in it, the window stays on it,
    // so a zoom never shows the wallpaper or padding beside the recording (and, filling an upright
    // frame, never slides over the empty wallpaper above, below or beside it).
    const QRectF recording = screenContent.isValid() ? screenContent & region : region;
    const QRectF inner = recording.isValid() ? recording : region;
    const QPointF centre = canvasPoint(camera.center, screenContent);
    const double windowWidth = region.width() / zoom;
    const double windowHeight = region.height() / zoom;
    const double ox = placeWindow(centre.x(), windowWidth, {region.x(), region.width()}, {inner.x(), inner.width()});
    const double oy =
        placeWindow(centre.y(), windowHeight, {region.y(), region.height()}, {inner.y(), inner.height()});
    const QTransform transform = QTransform::fromTranslate(-ox, -oy) * QTransform::fromScale(zoom, zoom) *
                                 QTransform::fromTranslate(region.x(), region.y());
    return {transform, zoom};
}

std::optional<Tilt> FrameRenderer::screenTilt(double seconds, const CameraLayout::Geometry& geometry,
                                              double visibility) const {
    const AngleTrack& angles = scene_->angles();
    if (angles.isEmpty() || !(visibility > 0.001) || !(geometry.zoomWeight > 0.001)) return std::nullopt;
    const double strength = std::min(geometry.zoomWeight, 1.0) * std::min(visibility, 1.0);
    const Tilt tilt = angles.tilt(seconds).scaled(strength);
    if (tilt.isFlat()) return std::nullopt;
    return tilt;
}

} // namespace vistrel

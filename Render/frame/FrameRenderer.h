#pragma once

// Draws one output frame of a project on the CPU: resolves the look and the camera layout in
// force, runs the look pass (background, shadow, device frame, the privacy-masked, zoomed,
// rounded and possibly tilted screen with everything drawn on it, motion blur, the camera
// bubble), blends looks and layouts through their transitions, fades to black at joins and
// hands the result to the overlay pass.
//
// Geometry is in canvas pixels, y up (CanvasSpace.h); frames are QImage
// Format_ARGB32_Premultiplied in 8-bit sRGB. A renderer holds only its scene and canvas size;
// renderFrame may be called from many threads at once on one renderer or scene. The drawings
// that do not change from frame to frame (backgrounds, stages with their shadows) come from
// ImageCache::frames().

#include "Render/frame/ArtColor.h"
#include "Render/frame/CameraLayout.h"
#include "Render/frame/CameraPicture.h"
#include "Render/frame/CanvasSpace.h"
#include "Render/frame/FrameDescription.h"
#include "Render/frame/PlanarPicture.h"
#include "Render/frame/RenderScene.h"
#include "VistrelCore/look/Perspective.h"
#include "VistrelCore/look/Tilt.h"

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QTransform>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QPainter;

namespace vistrel {

class FrameRenderer {
public:
    // The virtual camera at a frame: maps the unzoomed screen onto the canvas (y up).
    struct CameraView {
        QTransform transform;
        double zoom = 1;
    };

    // What the passes drawn on the screen layer need to know of it.
    struct ScreenLayer {
        double seconds = 0;  // recording time
        QRectF zoomedScreen; // the screen content on the canvas, y up
        double zoom = 1;
        double pointScale = 1;      // canvas pixels per recorded screen point
        std::optional<QRectF> clip; // the tilted layer's extent, y up; none when flat
    };

    FrameRenderer(std::shared_ptr<const RenderScene> scene, QSize canvas);

    const RenderScene& scene() const { return *scene_; }
    QSize canvas() const { return canvas_; }

    // The frame at `outputSeconds` from the screen picture (the capture, or black when the
    // recording has no frame there) and the camera picture when the build has one.
    QImage renderFrame(const QImage& screen, const std::optional<CameraPicture>& camera, double outputSeconds) const;
    // The same frame without a camera picture drawn straight into `out` (the canvas's size) from
    // the screen's decoded planes (PlanarPicture.h), where the frame is the still stage, the
    // screen (zoomed and blurred as the camera moves) and small overlays only; false, with `out`
    // untouched, where it needs the RGB drawing (transitions, tilts, device frames, masks,
    // annotations, cards).
    bool renderPlanar(const PlanarSource& screen, double outputSeconds, const PlanarPicture& out) const;
    // The power of two by which the screen picture of `outputSeconds`, `screen` pixels large,
    // may arrive reduced and still draw from its own pixels: the drawing would average it down
    // that far itself. The least of every look and layout the frame mixes.
    int screenReduction(QSize screen, double outputSeconds) const;
    // What moves in the frame at `outputSeconds` (FrameDescription.cpp); none when it shows
    // anything the description leaves out. Frames with equal descriptions drawn from the same
    // screen picture, without a camera picture, are the same bytes.
    std::optional<FrameDescription> description(double outputSeconds) const;

    // One look and one layout geometry at recording time `seconds`; `visibility` 0...1 scales the tilt.
    QImage renderLook(const QImage& screen, const std::optional<CameraPicture>& camera,
                      const CameraLayout::Geometry& geometry, double seconds, double visibility) const;

    CameraLayout::Geometry geometry(LayoutSegment::Layout layout) const;
    static CameraLayout::Geometry morphGeometry(const CameraLayout::Geometry& from,
                                                const CameraLayout::Geometry& to, double progress);
    // The camera view for `screenContent`, the unzoomed screen rectangle.
    CameraView cameraState(const CameraLayout::Geometry& geometry, double seconds,
                           const QRectF& screenContent) const;
    // The tilt of the screen layer, or none when it is flat.
    std::optional<Tilt> screenTilt(double seconds, const CameraLayout::Geometry& geometry,
                                   double visibility) const;
    // A normalised recording point (y down) on the screen rectangle `screen` (y up), through the look's crop.
    QPointF canvasPoint(NPoint point, const QRectF& screen) const;

    // ---- Privacy masks, shadow and camera bubble ---------------------------------------------
    // The screen picture with the privacy masks and privacy props active at `seconds` applied.
    static QImage applyPrivacyMasks(const QImage& screen, const RenderScene& scene, double seconds);
    static bool hasPrivacyMasks(const RenderScene& scene, double seconds);
    // The shadow of a rounded rectangle (y up) in the look's shadow style, canvas-sized; null for `none`.
    static QImage roundedRectShadow(const Look& look, const QRectF& rect, double radius, double zoom,
                                    QSize canvas);
    // The same shadow composited straight over `target` (the canvas), within `area` only.
    static void drawRoundedRectShadow(QImage& target, const QRect& area, const Look& look, const QRectF& rect,
                                      double radius, double zoom);
    // Draws the camera bubble onto `frame`: background effect, mirroring, aspect fill, shadow,
    // border and rounded corners. `radiusFraction` is of the rectangle's shorter side.
    static void compositeCamera(QImage& frame, const CameraPicture& camera, const Look& look,
                                const QRectF& cameraRect, double radiusFraction);

    // ---- Screen effects and background ---------------------------------------------------------
    // Draws `layer`, whose pixel (0, 0) lies at `layerOrigin` of the canvas (image coordinates),
    // tilted: the rectangle `clip` of the canvas (y up) goes onto `quad`. The layer must not reach
    // beyond the clip.
    static void tilt(QPainter& painter, const QImage& layer, QPointF layerOrigin, const QRectF& clip,
                     const Perspective::Quad& quad, CanvasSpace space);
    // The shadow of an arbitrary canvas-sized shape in the look's shadow style; null for `none`.
    static QImage dropShadow(const Look& look, const QImage& shape, double zoom, QSize canvas);
    // Black, with the source's alpha times min(opacity, 1).
    static QImage shadowSilhouette(const QImage& image, double opacity);
    // The canvas behind the screen.
    static QImage background(const Look& look, const std::optional<QImage>& picture, QSize canvas);

    // ---- Overlays (OverlayPass.cpp) -----------------------------------------------------------
    struct KeyOverlayColors {
        RGBAColor text;
        RGBAColor background;
    };
    KeyOverlayColors keyOverlayColors() const;
    // The key pill's colours for a look's key style and brand colour.
    static KeyOverlayColors keyOverlayColors(const Look& look);
    // The bottom edge (y up) of a key overlay pill `height` pixels tall.
    double keyOverlayY(double height, double canvasHeight) const;
    // The brand logo's frame (y up) for a logo picture of `logoSize` pixels.
    QRectF logoRect(QSizeF logoSize) const;
    // How far the logo has faded in at `outputSeconds`, 0...1.
    double logoFade(double outputSeconds) const;

private:
    // How far back the motion blur looks for the camera's movement.
    static constexpr double kMotionBlurLookBack = 1.0 / 60;

    struct LookFrame; // everything the look pass works out before drawing (LookPass.cpp)

    QImage renderScene(const QImage& screen, const std::optional<CameraPicture>& camera, double outputSeconds,
                       double seconds) const;
    LookFrame prepareLook(const QImage& screen, const CameraLayout::Geometry& geometry, double seconds) const;
    // `screenPixelRatio` is the picture's device pixel ratio: below 1 for one decoded reduced.
    LookFrame prepareLook(QSize screen, double screenPixelRatio, const CameraLayout::Geometry& geometry,
                          double seconds) const;
    int sceneScreenReduction(QSize screen, double outputSeconds, double seconds) const;
    int lookScreenReduction(QSize screen, const CameraLayout::Geometry& geometry, double seconds) const;
    QImage cachedBackground(const Look& look) const;
    // The unzoomed background with the screen's shadow on it, as every still frame shows it.
    QImage shadowedStage(const LookFrame& look) const;
    // The background as the camera shows it, drawn within `area` of the frame only.
    void drawZoomedBackground(QImage& frame, const QRegion& area, const Look& look, const CameraView& view) const;
    void drawFlat(QImage& frame, const LookFrame& look, const QImage& screen) const;
    bool drawTilted(QImage& frame, const LookFrame& look, const QImage& screen, double visibility) const;
    QRect visiblePart(const QRect& clip, const Tilt& tilt, QPointF centre, double distance) const;
    // The camera's blurs at a frame: none where it moves or zooms too little to show.
    struct CameraBlur {
        std::optional<std::pair<QPointF, double>> zoom; // centre (image coordinates) and amount
        std::optional<std::pair<double, double>> motion; // angle and radius
    };
    CameraBlur cameraBlur(const LookFrame& look) const;
    void applyMotionBlur(QImage& frame, const LookFrame& look) const;
    bool drawPlanarLook(const PlanarSource& screen, const CameraLayout::Geometry& geometry, double seconds,
                        const PlanarPicture& out) const;
    // Blends what `draw` paints (canvas image coordinates, within `area`) over `out`; with a
    // `key` naming every input of the drawing, its conversion is kept for the frames after.
    void blendDrawing(const PlanarPicture& out, const QRectF& area, const std::function<void(QPainter&)>& draw,
                      const QString& key = {}) const;

    // Passes drawn on the screen layer, in canvas image coordinates.
    void drawDeviceFrame(QPainter& painter, const LookFrame& look) const;
    void drawAnnotations(QPainter& painter, const ScreenLayer& layer) const;
    // One prop annotation visible at the layer's time; its own animation sets its opacity.
    void drawProp(QPainter& painter, const Annotation& annotation, const ScreenLayer& layer) const;
    // A picture drawn scaled into a rectangle of the canvas (image coordinates) at an opacity.
    struct PlacedArt {
        QImage image;
        QRectF target;
        double opacity = 1;
    };
    std::vector<PlacedArt> clickMarks(const ScreenLayer& layer) const;
    void drawClickEffects(QPainter& painter, const ScreenLayer& layer) const;
    // The cursor as a frame shows it: its picture placed, or its smear at `smearAt`.
    struct PlacedCursor {
        QImage image;
        QTransform placement;
        double opacity = 1;
        std::optional<QPoint> smearAt;
        QRectF area() const;
        void draw(QPainter& painter) const;
    };
    std::optional<PlacedCursor> placeCursor(const ScreenLayer& layer) const;
    void drawCursor(QPainter& painter, const ScreenLayer& layer) const;
    FrameDescription::Cursor cursorState(double seconds) const;
    // Captions, key overlay, brand logo and cards over the finished frame.
    void renderOverlays(QImage& frame, double outputSeconds, double seconds) const;
    // The overlays but the cards, in drawing order: each picture at its top left corner (image
    // coordinates, its own size) and opacity.
    struct OverlayArt {
        QImage image;
        QPointF topLeft;
        double opacity = 1;
        void draw(QPainter& painter) const;
    };
    std::vector<OverlayArt> overlayArts(double outputSeconds, double seconds) const;
    std::optional<CaptionArtwork::Request> captionRequest(double outputSeconds) const;
    std::optional<FrameDescription::KeyOverlay> keyOverlay(double seconds) const;

    std::shared_ptr<const RenderScene> scene_;
    QSize canvas_;
};

// An image of `canvas` size holding the filled rounded rectangle `rect` (y up); the radius is
// capped at half the shorter side.
QImage roundedRectangleImage(const QRectF& rect, double radius, const RGBAColor& color, QSize canvas);
// The outline of that rounded rectangle in image coordinates of a canvas `space`.
QPainterPath roundedRectPath(const QRectF& rect, double radius, CanvasSpace space);

// Maps canvas image coordinates inside `clip` (y up) onto the tilted `quad`; none when the quad
// cannot be reached by a projective map.
std::optional<QTransform> perspectiveTransform(const QRectF& clip, const Perspective::Quad& quad,
                                               CanvasSpace space);

} // namespace vistrel

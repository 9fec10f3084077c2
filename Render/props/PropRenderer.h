#pragma once

// Puts props on video frames and draws the gallery's prop tiles. It decides where a prop's art
// goes and at what resolution, turns, fades, glows and blends it, and adds the screen effects
// of the spotlight (darkening around a hole), the magnifier (the screen enlarged inside its rim)
// and the marker (multiplied onto the screen like ink). The art itself comes from PropArt.
// Stateless; safe on any thread.

#include "VistrelCore/project/Annotation.h"
#include "VistrelCore/project/RGBAColor.h"

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QString>

#include <optional>

namespace vistrel::PropRenderer {

// Alpha at or below this draws nothing.
inline constexpr double kVisibilityThreshold = 0.002;
// The art's stroke width before zoom, as a share of the canvas's shorter side.
inline constexpr double kLineFraction = 0.0042;
// Prop rectangles this many canvases wide or high (times the zoom beyond 1) are refused.
inline constexpr double kMaxCanvasSpan = 8;

// Where one prop lands in a frame. Rectangles are in canvas pixels with y pointing up.
struct Placement {
    double seconds = 0;           // the frame's recording time, the clock of the annotation's range
    QRectF rect;                  // the prop's rectangle, as its annotation maps onto the zoomed screen
    std::optional<QRectF> clip;   // what a spotlight darkens; the whole canvas when absent
    double zoom = 1;              // the virtual camera's magnification
    QSize canvas;
};

// The art's resolution against its shown size while zoomed: the next power of the square root
// of 2 at or above the zoom (1 up to a zoom of 1.001), so that a changing zoom reuses drawings.
double artScale(double zoom);

// Draws the prop of `annotation` at `placement` with the painter, which paints on the frame in
// canvas image coordinates (y down; the painter's own transform may move them). Nothing is
// drawn for an annotation without a prop style, a kind the catalogue lacks, a privacy prop
// (the privacy pass covers those), a prop that is not visible at the time, and a rectangle
// under 1 pixel or too large; returns whether anything was drawn. The magnifier reads the
// screen under it from the painter's image. Art that would exceed PropArt::kMaxArtPixels is
// drawn at the largest resolution that fits and scaled up, so a prop never vanishes at a deep
// zoom.
bool composite(QPainter& painter, const Annotation& annotation, const Placement& placement);

// One prop kind alone on a transparent tile for the props gallery.
struct Thumbnail {
    QString id;
    std::optional<QString> text;  // absent: the kind's sample text, or none
    double width = 0;             // tile size in points
    double height = 0;
    double scale = 2;             // pixels per point
    RGBAColor color = RGBAColor::white;
    double time = 1.4;            // seconds into the prop's animation
    double duration = 10;
    double fill = 0.74;           // share of the tile the prop may take
};

// A tile of width × scale by height × scale pixels; nothing for an unknown kind, a tile of 1
// point or less, or when the art cannot be drawn. No glow, screen effect or blend is applied.
std::optional<QImage> thumbnail(const Thumbnail& request);

} // namespace vistrel::PropRenderer

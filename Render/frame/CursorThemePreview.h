#pragma once

#include "VistrelCore/look/CursorTheme.h"
#include "VistrelCore/project/RGBAColor.h"

#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QSizeF>
#include <QTransform>

#include <optional>

namespace vistrel {

// The drawn cursor themes and the click spark. Every theme is designed on one canvas, 26 units
// wide and 32 tall, with the origin at the top left and y downwards; the art store
// (Artwork::themeCursor, Artwork::spark) caches them for frames, and image() makes the small
// previews of the cursor panel.
namespace CursorThemePreview {

inline constexpr QSizeF kCanvas{26, 32};

// One row of the theme table.
struct ThemeSpec {
    CursorTheme theme;
    QPointF hotspot; // canvas units
    // Draws the theme into `bitmap` through `canvas` (canvas units to pixels); nothing for the
    // recorded pointer.
    void (*draw)(QImage& bitmap, const QTransform& canvas);
};

// The row of a theme; every theme has one.
const ThemeSpec& drawingOf(CursorTheme theme);

// The shared arrow outline, its tip at (3, 3) for every factor k.
QPainterPath arrowPath(double k);

void drawTheme(CursorTheme theme, QImage& bitmap, const QTransform& canvas);
void drawHand(QImage& bitmap, const QTransform& canvas);
void drawRetro(QImage& bitmap, const QTransform& canvas);

// Frame `frame` (0...23) of the click spark on a square of `side` pixels; only the colours'
// red, green and blue are used.
void drawSpark(QImage& bitmap, int frame, const RGBAColor& primary, const RGBAColor& secondary, double side);

// A preview of the theme at `scale` pixels per canvas unit, the size truncated to whole pixels;
// nothing for the system theme, for a scale that is not finite and positive, and for one whose
// picture would have no pixels or too many. Previews are cached.
std::optional<QImage> image(CursorTheme theme, double scale);

} // namespace CursorThemePreview

} // namespace vistrel

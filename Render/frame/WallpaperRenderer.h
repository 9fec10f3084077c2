#pragma once

#include "Render/frame/ArtCache.h"
#include "VistrelCore/library/Wallpaper.h"
#include "VistrelCore/project/RGBAColor.h"

#include <QImage>
#include <QPainter>
#include <QSize>
#include <QSizeF>

#include <optional>
#include <span>

namespace vistrel {

// Turns a built-in wallpaper into a picture of a requested pixel size. Wallpapers are not
// stored as pictures: each is generated from its style, its colours and its variant
// (gradients, soft glows, blurred stripes, a twirl, geometric patterns), finished with a light
// film grain, and kept in the renderer's own cache under its id and pixel size. The same
// wallpaper and size always give the same pixels.
//
// Pictures are 8-bit premultiplied ARGB with the origin at the top left. Every function is
// thread-safe; two threads that miss the same entry both render it and the later store wins.
namespace WallpaperRenderer {

// A wallpaper is drawn with its longer side at most this long and then scaled to the canvas,
// which bounds the cost of drawing while still covering every canvas.
inline constexpr int kMaxDrawingSide = 8640;
inline constexpr qint64 kCacheCostLimitBytes = qint64(160) * 1024 * 1024;

// The wallpaper at `size` pixels (see canvasPixels). Always a picture of that size: when the
// wallpaper cannot be rendered, a flat picture of its first colour, which is not cached.
QImage image(const Wallpaper& wallpaper, QSizeF size);

// The same picture for the tool panels' thumbnails, or nothing when it could not be rendered.
std::optional<QImage> thumbnail(const Wallpaper& wallpaper, QSizeF size);

// The wallpaper rendered afresh at exactly `canvas` pixels, bypassing the cache; a null
// picture when it cannot be made.
QImage render(const Wallpaper& wallpaper, QSize canvas);

// The wallpaper's recipe drawn at `size` pixels, without the final scaling to a canvas.
QImage generate(const Wallpaper& wallpaper, QSize size);

// The canvas for a requested size: each side rounded (halves away from zero), 2 when it is
// not finite or below 2, at most imageops::kMaxImageSide; a canvas beyond
// imageops::kMaxImagePixels shrinks with its aspect kept.
QSize canvasPixels(QSizeF size);

// The size a wallpaper is drawn at for `canvas`: the canvas itself, or, when its longer side
// exceeds kMaxDrawingSide, the canvas shrunk with its aspect kept until it does not.
QSize drawingPixels(QSize canvas);

// Paints one of the twelve geometric patterns over a background fill, in a w x h area. The
// painter draws with y upwards (origin at the bottom left of the area). `palette` must not be
// empty. Patterns with random parts restart their generators on every call, so the same
// pattern, size and palette give the same picture.
void paintPattern(Wallpaper::GeometricPattern pattern, std::span<const RGBAColor> palette, QPainter& painter,
                  double w, double h);

// The renderer's cache, for inspection and tests.
ArtCache& cache();

} // namespace WallpaperRenderer

} // namespace vistrel

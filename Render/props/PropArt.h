#pragma once

// The art of every prop kind, drawn from one PropArt::Params request into a bitmap with a margin
// around the art rectangle for shadows, glows and stroke halves, and kept in the shared art
// cache under the request's key. Bitmaps are premultiplied ARGB, y downwards; the art is
// centred in its image, so callers place the image by its centre. Safe on any thread.

#include "Render/props/PropArtParams.h"
#include "Render/props/PropCanvas.h"

#include <QImage>
#include <QRectF>

#include <optional>

namespace vistrel::PropArt {

// No art bitmap reaches this many pixels, margins included.
inline constexpr double kMaxArtPixels = 48'000'000;

// The margin on every side of the art rectangle: max(4, 4 × line, a quarter of the shorter
// side), rounded up to whole pixels.
double margin(const Params& params);

// The art, from the cache or drawn; nothing for a width or height below 1 or not finite, for
// a bitmap of kMaxArtPixels or more, and when no bitmap can be made. A kind that draws nothing
// for the request gives a transparent image.
std::optional<QImage> image(const Params& params);

// Draws the art of the request's kind into `rect`. An id that names no kind draws the outline
// of the rectangle with corner radius and line width `line` in the prop colour.
void draw(const Params& params, const QRectF& rect, PropCanvas& canvas);

} // namespace vistrel::PropArt

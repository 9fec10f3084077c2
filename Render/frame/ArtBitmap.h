#pragma once

#include <QImage>
#include <QPainter>
#include <QSizeF>

#include <optional>

namespace vistrel {

// Bitmaps for drawn art: transparent 8-bit premultiplied ARGB, top-left origin, y downwards.
namespace ArtBitmap {

// No glyph bitmap reaches this many pixels (256 MB of RGBA), whatever the caller asks.
inline constexpr double kMaxPixels = 64'000'000;

// The pixel size for a drawing of `size` units: each side rounded up and at least 1. Nothing
// when a side is not finite, or when the area reaches kMaxPixels.
std::optional<QSize> pixelSize(QSizeF size);

// A cleared bitmap of `size` pixels (within the limits above), or a null image.
QImage make(QSize size);

// A painter on `image` with antialiasing and smooth pixmap transforms on.
void prepare(QPainter& painter);

} // namespace ArtBitmap

} // namespace vistrel

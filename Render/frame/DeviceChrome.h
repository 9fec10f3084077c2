#pragma once

// The room a device frame (a laptop, a browser window) takes around the recorded screen, and
// where the screen lands when a framed screen is fitted into a rectangle. Canvas pixels, y up
// (see CanvasSpace.h): "bottom" is towards smaller y. The frames themselves are drawn once per
// pixel size and kept in the shared art store (DeviceChromeArt.cpp).

#include "Render/frame/Artwork.h"
#include "Render/frame/CanvasSpace.h"
#include "VistrelCore/look/DeviceFrame.h"

#include <QRectF>
#include <QSizeF>

#include <optional>

class QPainter;

namespace vistrel::DeviceChrome {

// Fractions of the screen's width (not its height) that the frame adds on each side.
struct Insets {
    double left = 0;
    double right = 0;
    double top = 0;
    double bottom = 0;
    bool operator==(const Insets&) const = default;
};

Insets insets(DeviceFrame style);

// The frame's outer rectangle around the screen rectangle `screen`.
QRectF frameRect(const QRectF& screen, DeviceFrame style);

// The screen of `aspect` (width / height) inside the largest frame of `style` that fits in
// `available`, centred there. With `none`, the screen itself fitted and centred.
QRectF screenRect(const QRectF& available, DeviceFrame style, double aspect);

// No frame bitmap reaches this many pixels at its drawing scale.
inline constexpr double kMaxFramePixels = 80'000'000;

// The frame around a screen of `points` (width, height) at `scale` pixels per point: an opaque
// plate that also covers the screen's area, so the screen is drawn over it. The image has its
// origin at the top left; the transform scales it to `scale`, after which its bottom-left
// corner is the frame's, and the screen area starts left x width x scale in from the left and
// bottom x width x scale up from the bottom (within the rounding to whole pixels). Scales are
// drawn at the next power of the square root of 2, so nearby scales share one cached bitmap.
// Nothing for `none`, for a side of 4 points or less, for a scale that is not finite and
// positive, and for a frame of kMaxFramePixels or more.
std::optional<PlacedArt> image(DeviceFrame style, QSizeF points, double scale, Artwork& art = Artwork::shared());

// Draws the frame of `image` with its outer bottom-left corner at `frameOrigin` (y up) through
// a painter in the image coordinates of `space`. Draws nothing when there is no frame image.
void draw(QPainter& painter, DeviceFrame style, QSizeF points, double scale, QPointF frameOrigin, CanvasSpace space);

} // namespace vistrel::DeviceChrome

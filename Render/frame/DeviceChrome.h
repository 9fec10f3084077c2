#pragma once

// The room a device frame (a laptop, a browser window) takes around the recorded screen, and
// where the screen lands when a framed screen is fitted into a rectangle. Canvas pixels, y up
// (see CanvasSpace.h): "bottom" is towards smaller y.

#include "VistrelCore/look/DeviceFrame.h"

#include <QRectF>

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

} // namespace vistrel::DeviceChrome

#pragma once

// Where the take's floating panels go on a screen. Frames are in Qt's desktop coordinates (origin
// at the top left, y downward): `frame` is a screen's whole geometry, `visible` its available
// geometry without panels and docks.

#include <QRect>
#include <QSize>

namespace vistrel::PanelPlacement {

inline constexpr int kCountdownSide = 220;
inline constexpr int kCameraSide = 180;
inline constexpr int kCameraInset = 24;
inline constexpr int kControlBarGap = 12;

// Centred on the whole screen, so the badge sits in the middle of what is recorded.
QRect countdown(const QRect& frame);
// The bottom-right corner, 24 in from the right and bottom edges.
QRect cameraBubble(const QRect& visible);
// Centred horizontally, its top edge 12 below the top of the visible frame.
QRect controlBar(const QRect& visible, const QSize& size);

} // namespace vistrel::PanelPlacement

#pragma once

// Keeps a window inside the usable area of its screen (without panels and docks): a window that
// does not fit is shrunk to that area, never below its minimum size, and moved in. A window that
// already lies inside is left where it is. attach() fits a window once, when it is first shown.
// centre() places a window before it is shown, over another window or in the middle of its
// screen's usable area, so the window manager keeps that place.

#include <QRect>
#include <QSize>

#include <optional>

class QWidget;

namespace vistrel::WindowScreenFitter {

// The frame that fits `frame` into `visible`; none when it already lies inside. When even the
// minimum width is wider than `visible`, the right edges meet and the window overhangs on the
// left; when the minimum height is taller, the top edges meet and it overhangs at the bottom.
std::optional<QRect> fittedFrame(const QRect& frame, const QRect& visible, const QSize& minimum);

// The place of a frame of `size` centred over `over`, moved into `visible` where it would leave it
// (when it is larger than `visible`, its top-left corner meets the area's).
QRect centredFrame(const QSize& size, const QRect& over, const QRect& visible);

// Moves `window` (before it is shown, or while shown) so its frame is centred over `over`'s frame,
// or without `over` in the available area of the screen under the pointer, inside that area.
void centre(QWidget* window, const QWidget* over = nullptr);

// Fits a top-level window into its screen's available area now; nothing in full screen or
// without a screen.
void fit(QWidget* window);
// Fits `window` once, after its first show.
void attach(QWidget* window);

} // namespace vistrel::WindowScreenFitter

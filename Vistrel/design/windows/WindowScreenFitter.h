#pragma once

// Keeps a window inside the usable area of its screen (without panels and docks): a window that
// does not fit is shrunk to that area, never below its minimum size, and moved in. A window that
// already lies inside is left where it is. attach() fits a window once, when it is first shown.

#include <QRect>
#include <QSize>

#include <optional>

class QWidget;

namespace vistrel::WindowScreenFitter {

// The frame that fits `frame` into `visible`; none when it already lies inside. When even the
// minimum width is wider than `visible`, the right edges meet and the window overhangs on the
// left; when the minimum height is taller, the top edges meet and it overhangs at the bottom.
std::optional<QRect> fittedFrame(const QRect& frame, const QRect& visible, const QSize& minimum);

// Fits a top-level window into its screen's available area now; nothing in full screen or
// without a screen.
void fit(QWidget* window);
// Fits `window` once, after its first show.
void attach(QWidget* window);

} // namespace vistrel::WindowScreenFitter

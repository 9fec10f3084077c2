#pragma once

// The nearest that OpenCV's own kernels come to the frame's motion and zoom blurs, as a peer to
// time them against on one thread: a box filter for smears along a row or a column, filter2D with
// an antialiased line for the slanted ones, and for the zoom blur the same passes as ours, each two
// bilinear warps scaled about the centre and their mean. Results are close to ours, not equal.

#include <QImage>
#include <QPointF>

namespace vistrel::bench {

// Keeps OpenCV on the calling thread, so that its times compare with ours on one thread.
void useOneOpenCvThread();

// ARGB32 premultiplied in and out, edges repeated.
QImage openCvMotionBlur(const QImage& image, double angleRadians, double radius);
QImage openCvZoomBlur(const QImage& image, QPointF center, double amount);

} // namespace vistrel::bench

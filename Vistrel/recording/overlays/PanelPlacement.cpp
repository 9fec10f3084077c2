#include "Vistrel/recording/overlays/PanelPlacement.h"

namespace vistrel::PanelPlacement {

namespace {

// The centre of a frame in whole pixels; QRect::center() rounds an even width one pixel short.
QPoint centre(const QRect& frame) {
    return {frame.x() + frame.width() / 2, frame.y() + frame.height() / 2};
}

} // namespace

QRect countdown(const QRect& frame) {
    const QPoint c = centre(frame);
    return {c.x() - kCountdownSide / 2, c.y() - kCountdownSide / 2, kCountdownSide, kCountdownSide};
}

QRect cameraBubble(const QRect& visible) {
    const int right = visible.x() + visible.width();
    const int bottom = visible.y() + visible.height();
    return {right - kCameraSide - kCameraInset, bottom - kCameraSide - kCameraInset, kCameraSide,
            kCameraSide};
}

QRect controlBar(const QRect& visible, const QSize& size) {
    return {centre(visible).x() - size.width() / 2, visible.y() + kControlBarGap, size.width(),
            size.height()};
}

} // namespace vistrel::PanelPlacement

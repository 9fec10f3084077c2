#include "Render/frame/DeviceChrome.h"

namespace vistrel::DeviceChrome {

Insets insets(DeviceFrame style) {
    switch (style) {
    case DeviceFrame::none:
        return {};
    case DeviceFrame::macBook:
        return {0.077, 0.077, 0.03, 0.058};
    case DeviceFrame::browser:
        return {0.004, 0.004, 0.058, 0.004};
    }
    return {};
}

QRectF frameRect(const QRectF& screen, DeviceFrame style) {
    const Insets i = insets(style);
    const double w = screen.width();
    return {screen.x() - i.left * w, screen.y() - i.bottom * w, w * (1 + i.left + i.right),
            screen.height() + (i.top + i.bottom) * w};
}

QRectF screenRect(const QRectF& available, DeviceFrame style, double aspect) {
    const Insets i = insets(style);
    const double frameAspect = (1 + i.left + i.right) / (1 / aspect + i.top + i.bottom);
    double frameWidth = available.width();
    double frameHeight = frameWidth / frameAspect;
    if (frameHeight > available.height()) {
        frameHeight = available.height();
        frameWidth = frameHeight * frameAspect;
    }
    const double x = available.center().x() - frameWidth / 2;
    const double y = available.center().y() - frameHeight / 2;
    if (style == DeviceFrame::none) return {x, y, frameWidth, frameHeight};
    const double screenWidth = frameWidth / (1 + i.left + i.right);
    return {x + i.left * screenWidth, y + i.bottom * screenWidth, screenWidth, screenWidth / aspect};
}

} // namespace vistrel::DeviceChrome

#include "Render/frame/CanvasSpace.h"

#include <cmath>

namespace vistrel {

QRect integralRect(const QRectF& rect) {
    const QRectF r = rect.normalized();
    const double left = std::floor(r.left());
    const double top = std::floor(r.top());
    const double right = std::ceil(r.right());
    const double bottom = std::ceil(r.bottom());
    constexpr double limit = 1 << 30;
    if (!(std::abs(left) < limit && std::abs(top) < limit && std::abs(right) < limit &&
          std::abs(bottom) < limit))
        return {};
    return {QPoint(int(left), int(top)), QSize(int(right - left), int(bottom - top))};
}

} // namespace vistrel

#include "Render/frame/CanvasSpace.h"

#include <cmath>

namespace vistrel {
namespace {

// Beyond this, pixel arithmetic in int overflows.
constexpr double kReach = 1 << 30;

bool withinReach(double value) { return std::abs(value) < kReach; } // false for NaN

} // namespace

bool isDrawableRect(const QRectF& rect) {
    return withinReach(rect.x()) && withinReach(rect.y()) && withinReach(rect.width()) && withinReach(rect.height()) &&
           withinReach(rect.x() + rect.width()) && withinReach(rect.y() + rect.height());
}

QRect integralRect(const QRectF& rect) {
    const QRectF r = rect.normalized();
    const double left = std::floor(r.left());
    const double top = std::floor(r.top());
    const double right = std::ceil(r.right());
    const double bottom = std::ceil(r.bottom());
    if (!(withinReach(left) && withinReach(top) && withinReach(right) && withinReach(bottom))) return {};
    return {QPoint(int(left), int(top)), QSize(int(right - left), int(bottom - top))};
}

} // namespace vistrel

#include "VistrelCore/shots/ShotGeometry.h"

#include <algorithm>
#include <cmath>

namespace vistrel::ShotGeometry {
namespace {

bool isFinite(const QRectF& r) {
    return std::isfinite(r.x()) && std::isfinite(r.y()) && std::isfinite(r.width()) &&
           std::isfinite(r.height());
}

double overlapArea(const QRectF& a, const QRectF& b) {
    const QRectF common = a.normalized().intersected(b.normalized());
    return common.isEmpty() ? 0 : common.width() * common.height();
}

} // namespace

std::optional<QRect> pixelRect(const QRectF& selection, const QRectF& display, double scale) {
    if (!(scale > 0) || !std::isfinite(scale) || !isFinite(selection) || !isFinite(display))
        return std::nullopt;
    const QRectF inside = selection.normalized().intersected(display.normalized());
    if (inside.isEmpty()) return std::nullopt;
    const QRectF local = inside.translated(-display.normalized().topLeft());
    const double maxW = std::floor(display.width() * scale);
    const double maxH = std::floor(display.height() * scale);
    // Rounded to whole pixels, then held within the display's pixels.
    const double left = std::clamp(std::round(local.left() * scale), 0.0, maxW);
    const double top = std::clamp(std::round(local.top() * scale), 0.0, maxH);
    const double right = std::clamp(std::round(local.right() * scale), 0.0, maxW);
    const double bottom = std::clamp(std::round(local.bottom() * scale), 0.0, maxH);
    if (right <= left || bottom <= top) return std::nullopt;
    return QRect(int(left), int(top), int(right - left), int(bottom - top));
}

QRectF pointRect(const QRect& pixels, double scale) {
    if (!(scale > 0) || !std::isfinite(scale)) return QRectF(pixels);
    return {pixels.x() / scale, pixels.y() / scale, pixels.width() / scale, pixels.height() / scale};
}

std::optional<int> displayIndex(const QRectF& rect, const std::vector<QRectF>& displays) {
    std::optional<int> best;
    double bestArea = 0;
    for (int i = 0; i < int(displays.size()); ++i) {
        const double area = overlapArea(rect, displays[size_t(i)]);
        if (area > bestArea) {
            bestArea = area;
            best = i;
        }
    }
    return best;
}

bool isPickable(const QRectF& frame, QPointF pointer, const QRectF& display) {
    if (!isFinite(frame) || frame.width() < kLeastPickableSide || frame.height() < kLeastPickableSide)
        return false;
    if (!frame.contains(pointer)) return false;
    return overlapArea(frame, display) >= kLeastOnDisplay * frame.width() * frame.height();
}

} // namespace vistrel::ShotGeometry

#include "VistrelCore/look/Tilt.h"

#include <algorithm>
#include <cmath>

namespace vistrel {
namespace {

double clampedField(double value, double limit) {
    if (!std::isfinite(value)) return 0;
    return std::min(std::max(value, -limit), limit);
}

} // namespace

Tilt::Tilt(const ZoomAngle& angle, double strength) {
    if (angle.isFlat()) return;
    const double magnitude = ZoomAngle::kDegreesPerDepth * angle.depth * strength;
    pitch = AnglePositions::verticalSign(angle.position) * magnitude;
    yaw = AnglePositions::horizontalSign(angle.position) * magnitude;
}

bool Tilt::isFlat() const {
    return std::fabs(pitch) < kFlatThreshold && std::fabs(yaw) < kFlatThreshold;
}

Tilt Tilt::clamped(double limit) const {
    return {clampedField(pitch, limit), clampedField(yaw, limit)};
}

} // namespace vistrel

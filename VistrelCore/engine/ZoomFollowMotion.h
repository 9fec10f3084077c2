#pragma once

#include "VistrelCore/project/ZoomFollow.h"

namespace vistrel::ZoomFollowMotion {

// Seconds the camera centre takes to catch up with where it should look.
inline constexpr double response(ZoomFollow follow) {
    return follow == ZoomFollow::snappy ? 0.22 : 0.45;
}

// Fraction of the half-width of the view in which cursor movements leave the camera still.
inline constexpr double deadZone(ZoomFollow follow) {
    return follow == ZoomFollow::snappy ? 0.3 : 0.55;
}

} // namespace vistrel::ZoomFollowMotion

#pragma once

#include "VistrelCore/project/NPoint.h"

#include <QHashFunctions>

namespace vistrel {

// Where the virtual camera looks: how far it is zoomed in, and the point of the recording at the
// middle of the view.
struct CameraState {
    double scale = 1; // 1 shows the whole frame
    NPoint center = NPoint::center;

    // The whole frame; what a renderer uses when a camera track has no value.
    static const CameraState identity;

    // Scale and each centre coordinate, linearly.
    static CameraState interpolate(const CameraState& from, const CameraState& to, double fraction) {
        return {from.scale + (to.scale - from.scale) * fraction,
                {from.center.x + (to.center.x - from.center.x) * fraction,
                 from.center.y + (to.center.y - from.center.y) * fraction}};
    }

    bool operator==(const CameraState&) const = default;
};

inline const CameraState CameraState::identity{};

inline size_t qHash(const CameraState& state, size_t seed = 0) {
    return qHashMulti(seed, state.scale + 0.0, state.center);
}

} // namespace vistrel

#pragma once

#include "VistrelCore/look/ZoomAngle.h"

namespace vistrel {

// A perspective tilt in degrees: positive pitch for a viewer above, positive yaw for a viewer
// on the left.
struct Tilt {
    // A tilt whose pitch and yaw are both smaller than this in magnitude is flat.
    static constexpr double kFlatThreshold = 0.01;

    double pitch = 0;
    double yaw = 0;

    static const Tilt zero;

    Tilt() = default;
    Tilt(double pitch, double yaw) : pitch(pitch), yaw(yaw) {}
    // The tilt of `angle` scaled by `strength`; a flat angle gives zero. Motion and leaning
    // play no part here.
    Tilt(const ZoomAngle& angle, double strength);

    bool isFlat() const;
    Tilt scaled(double factor) const { return {pitch * factor, yaw * factor}; }
    Tilt adding(const Tilt& other) const { return {pitch + other.pitch, yaw + other.yaw}; }
    // Each field limited to -limit...limit; a non-finite field becomes 0.
    Tilt clamped(double limit) const;

    bool operator==(const Tilt&) const = default;
};

inline const Tilt Tilt::zero{};

} // namespace vistrel

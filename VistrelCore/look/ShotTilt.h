#pragma once

#include "VistrelCore/look/Tilt.h"

#include <QJsonObject>

#include <optional>

namespace vistrel {

// The perspective tilt of a still screenshot.
struct ShotTilt {
    static constexpr double kDefaultDepth = 0.6;
    static constexpr double kDegreesPerDepth = 30;
    static constexpr double kTurnLimitDegrees = 20;

    AnglePosition position = AnglePosition::high;
    double depth = kDefaultDepth; // 0...1
    double turn = 0;              // extra yaw in degrees, -20...20
    bool reflection = false;
    bool matchVideo = false; // made from a video's angle

    ShotTilt() = default;
    // A non-finite depth becomes the default and a non-finite turn 0; both are then clamped.
    ShotTilt(AnglePosition position, double depth, double turn = 0, bool reflection = false,
             bool matchVideo = false);
    // Follows a video angle: its position and depth, no turn, matchVideo on.
    ShotTilt(const ZoomAngle& angle, bool reflection);

    bool isFlat() const;
    Tilt tilt() const;

    bool operator==(const ShotTilt&) const = default;

    // Fails only when `value` is not an object. A missing "position" reads as `high`, one that
    // names no position as `flat`.
    static std::optional<ShotTilt> fromJson(const QJsonValue& value);
    // "position" always; the other keys only when they differ from their defaults.
    QJsonObject toJson() const;
};

} // namespace vistrel

#pragma once

#include "VistrelCore/project/TimeRange.h"
#include "VistrelCore/support/TolerantDecoding.h"

#include <QHashFunctions>
#include <QJsonObject>
#include <QJsonValue>
#include <QUuid>

#include <optional>

namespace vistrel {

// A playback speed over a source range: 2 plays twice as fast.
struct SpeedRange {
    static constexpr double kMinSpeed = 0.25;
    static constexpr double kMaxSpeed = 8;

    QUuid id = newId();
    TimeRange range;
    double speed = 1;

    SpeedRange() = default;
    // The speed is limited to kMinSpeed...kMaxSpeed; NaN gives kMinSpeed.
    SpeedRange(TimeRange range, double speed);

    bool operator==(const SpeedRange&) const = default;

    // Fails when `value` is not an object or has no "range" object.
    static std::optional<SpeedRange> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
};

inline size_t qHash(const SpeedRange& s, size_t seed = 0) {
    return qHashMulti(seed, s.id, s.range, s.speed + 0.0);
}

} // namespace vistrel

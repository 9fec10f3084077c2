#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QHashFunctions>

#include <cmath>
#include <optional>

namespace vistrel {

// A position in fractions of the video frame (0...1 on each axis, y pointing down).
struct NPoint {
    double x = 0;
    double y = 0;

    static const NPoint center;
    // A point read from a document lies within this many frames of the picture: one farther is
    // only damage, and drawing it would overflow.
    static constexpr double kFarthest = 1000;

    double distance(const NPoint& other) const { return std::hypot(x - other.x, y - other.y); }

    bool operator==(const NPoint&) const = default;

    // Fails only when `value` is not an object; bad coordinates read as 0, far ones as kFarthest.
    static std::optional<NPoint> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
};

inline const NPoint NPoint::center{0.5, 0.5};

// Adding 0.0 turns -0 into +0, so values that compare equal hash alike.
inline size_t qHash(const NPoint& p, size_t seed = 0) { return qHashMulti(seed, p.x + 0.0, p.y + 0.0); }

} // namespace vistrel

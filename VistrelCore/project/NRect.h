#pragma once

#include "VistrelCore/project/NPoint.h"

#include <QJsonObject>
#include <QJsonValue>

#include <optional>

namespace vistrel {

// A rectangle in fractions of the video frame; (x, y) is the origin corner.
struct NRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static const NRect unit;

    NPoint center() const { return {x + width * 0.5, y + height * 0.5}; }
    double maxX() const { return x + width; }
    double maxY() const { return y + height; }
    // All four edges are inside; NaN anywhere gives false.
    bool contains(const NPoint& p) const { return x <= p.x && p.x <= x + width && y <= p.y && p.y <= y + height; }

    // Pulled inside the frame; negative sizes are kept.
    NRect clampedToUnit() const;
    // Safe as a crop: at least 0.05 of the frame on each axis and never outside it.
    NRect clampedCrop() const;

    bool operator==(const NRect&) const = default;

    // Sizes clamp to 0...1000 on reading.
    static std::optional<NRect> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
};

inline const NRect NRect::unit{0, 0, 1, 1};

inline size_t qHash(const NRect& r, size_t seed = 0) {
    return qHashMulti(seed, r.x + 0.0, r.y + 0.0, r.width + 0.0, r.height + 0.0);
}

} // namespace vistrel

#pragma once

#include "VistrelCore/project/NRect.h"

#include <QHashFunctions>
#include <QJsonObject>
#include <QJsonValue>

#include <optional>

namespace vistrel {

// Where a moving privacy mask is at one time, on the clock of the mask's range.
struct MaskKeyframe {
    double t = 0;
    NRect rect;

    bool operator==(const MaskKeyframe&) const = default;

    // Fails when `value` is not an object or has no "rect" object.
    static std::optional<MaskKeyframe> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
};

inline size_t qHash(const MaskKeyframe& k, size_t seed = 0) {
    return qHashMulti(seed, k.t + 0.0, k.rect);
}

} // namespace vistrel

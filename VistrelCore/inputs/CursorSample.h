#pragma once

#include "VistrelCore/project/NPoint.h"

#include <QJsonObject>
#include <QJsonValue>

#include <optional>

namespace vistrel {

// Where the pointer was at one moment of the take, in fractions of the captured area (it may lie
// outside 0...1 when the pointer left that area).
struct CursorSample {
    // Seconds on the take's recording clock.
    double t = 0;
    double x = 0;
    double y = 0;
    // Id of the CursorShape on screen; it may name a shape the log does not hold.
    int shape = 0;

    NPoint point() const { return {x, y}; }

    bool operator==(const CursorSample&) const = default;

    // Every key is required: a missing, mistyped or non-finite one fails the sample.
    static std::optional<CursorSample> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
};

} // namespace vistrel

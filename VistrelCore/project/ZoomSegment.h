#pragma once

#include "VistrelCore/look/ZoomAngle.h"
#include "VistrelCore/project/NPoint.h"
#include "VistrelCore/project/TimeRange.h"
#include "VistrelCore/support/TolerantDecoding.h"

#include <QHashFunctions>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QUuid>

#include <optional>

namespace vistrel {

// A zoom over a source range.
struct ZoomSegment {
    enum class Source { autoClick, autoTyping, manual };

    // Where the zoomed camera looks: a fixed centre, or wherever the cursor goes.
    struct Focus {
        // Absent while following the cursor.
        std::optional<NPoint> fixedPoint;

        static Focus followCursor() { return {}; }
        static Focus fixed(NPoint centre) { return {centre}; }
        bool isFollowingCursor() const { return !fixedPoint; }

        bool operator==(const Focus&) const = default;

        // Exactly one of the keys "followCursor" and "fixed" must be present (others are
        // ignored); "fixed" holds {"_0": point}. On failure `error`, when given, says why.
        static std::optional<Focus> fromJson(const QJsonValue& value, QString* error = nullptr);
        QJsonObject toJson() const;
    };

    static constexpr double kMinScale = 1;
    static constexpr double kMaxScale = 4;

    QUuid id = newId();
    TimeRange range;
    double scale = 2;
    Focus focus;
    Source source = Source::manual;
    std::optional<ZoomAngle> angle;

    ZoomSegment() = default;
    // The scale is limited to kMinScale...kMaxScale; NaN gives kMinScale.
    ZoomSegment(TimeRange range, double scale, Focus focus, Source source,
                std::optional<ZoomAngle> angle = std::nullopt);

    bool operator==(const ZoomSegment&) const = default;

    // Fails when `value` is not an object or has no "range" object; a bad focus follows the cursor.
    static std::optional<ZoomSegment> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
};

template <>
inline constexpr std::array kEnumTexts<ZoomSegment::Source> = {
    EnumText<ZoomSegment::Source>{ZoomSegment::Source::autoClick, "autoClick"},
    EnumText<ZoomSegment::Source>{ZoomSegment::Source::autoTyping, "autoTyping"},
    EnumText<ZoomSegment::Source>{ZoomSegment::Source::manual, "manual"},
};

inline size_t qHash(const ZoomSegment::Focus& f, size_t seed = 0) {
    return qHashMulti(seed, f.fixedPoint.has_value(), f.fixedPoint.value_or(NPoint{}));
}

inline size_t qHash(const ZoomSegment& z, size_t seed = 0) {
    seed = qHashMulti(seed, z.id, z.range, z.scale + 0.0, z.focus, static_cast<int>(z.source),
                      z.angle.has_value());
    if (!z.angle) return seed;
    return qHashMulti(seed, static_cast<int>(z.angle->position), z.angle->depth + 0.0,
                      static_cast<int>(z.angle->motion), z.angle->leanIntoClick);
}

} // namespace vistrel

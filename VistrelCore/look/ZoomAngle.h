#pragma once

#include "VistrelCore/look/AnglePosition.h"
#include "VistrelCore/support/TolerantDecoding.h"

#include <QHashFunctions>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <array>
#include <optional>

namespace vistrel {

// How the tilt behaves while a zoom is held.
enum class AngleMotion { settle, hold, float_ };

template <>
inline constexpr std::array kEnumTexts<AngleMotion> = {
    EnumText<AngleMotion>{AngleMotion::settle, "settle"},
    EnumText<AngleMotion>{AngleMotion::hold, "hold"},
    EnumText<AngleMotion>{AngleMotion::float_, "float"},
};

namespace AngleMotions {
inline constexpr std::array allCases = {AngleMotion::settle, AngleMotion::hold, AngleMotion::float_};
QString title(AngleMotion motion);
} // namespace AngleMotions

// One camera angle: the screen is tilted as if seen from `position`, by `depth` (0...1).
struct ZoomAngle {
    static constexpr double kDefaultDepth = 0.55;
    static constexpr double kDegreesPerDepth = 28;
    // A depth below this counts as no tilt.
    static constexpr double kFlatDepthThreshold = 0.001;

    AnglePosition position = AnglePosition::flat;
    double depth = kDefaultDepth;
    AngleMotion motion = AngleMotion::settle;
    bool leanIntoClick = true;

    ZoomAngle() = default;
    // A non-finite depth becomes the default; any other is clamped to 0...1.
    ZoomAngle(AnglePosition position, double depth, AngleMotion motion = AngleMotion::settle,
              bool leanIntoClick = true);

    bool isFlat() const { return AnglePositions::isFlat(position) || depth < kFlatDepthThreshold; }
    double degrees() const { return depth * kDegreesPerDepth; }

    bool operator==(const ZoomAngle&) const = default;

    static std::optional<ZoomAngle> fromJson(const QJsonValue& value);
    // "position" always; the other keys only when they differ from the default angle.
    QJsonObject toJson() const;
};

inline size_t qHash(const ZoomAngle& a, size_t seed = 0) {
    return qHashMulti(seed, static_cast<int>(a.position), a.depth + 0.0, static_cast<int>(a.motion),
                      a.leanIntoClick);
}

} // namespace vistrel

#pragma once

#include "VistrelCore/look/ZoomAngle.h"
#include "VistrelCore/support/TolerantDecoding.h"

#include <QJsonObject>
#include <QJsonValue>

#include <array>
#include <optional>

namespace vistrel {

// What the look's angle applies to.
enum class AngleScope { allZooms, wholeVideo };

template <>
inline constexpr std::array kEnumTexts<AngleScope> = {
    EnumText<AngleScope>{AngleScope::allZooms, "allZooms"},
    EnumText<AngleScope>{AngleScope::wholeVideo, "wholeVideo"},
};

// The look's choice of camera angles.
struct AngleSettings {
    // Absent: no angle chosen. Otherwise given to every zoom without an angle of its own.
    std::optional<ZoomAngle> angle;
    // `wholeVideo` also rests the whole video at a gentle tilt.
    AngleScope scope = AngleScope::allZooms;
    // Zooms without an angle of their own get positions varied around the chosen one.
    bool vary = false;

    bool isDefault() const { return !angle && scope == AngleScope::allZooms && !vary; }

    bool operator==(const AngleSettings&) const = default;

    static std::optional<AngleSettings> fromJson(const QJsonValue& value);
    // Keys only where the value differs from the default: the default writes {}.
    QJsonObject toJson() const;
};

inline size_t qHash(const AngleSettings& s, size_t seed = 0) {
    return qHashMulti(seed, s.angle.has_value(), s.angle ? qHash(*s.angle) : 0, static_cast<int>(s.scope),
                      s.vary);
}

} // namespace vistrel

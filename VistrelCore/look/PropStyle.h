#pragma once

#include "VistrelCore/support/TolerantDecoding.h"

#include <QHashFunctions>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <cstdint>
#include <optional>

namespace vistrel {

struct PropKind;

// How a prop enters.
enum class PropEnter { pop, fade, slide, draw, type };
// How a prop leaves.
enum class PropExit { fade, shrink };
// The loop a prop plays while it is shown.
enum class PropEmphasis { none, pulse, wiggle, bounce, glow };

template <>
inline constexpr std::array kEnumTexts<PropEnter> = {
    EnumText<PropEnter>{PropEnter::pop, "pop"},     EnumText<PropEnter>{PropEnter::fade, "fade"},
    EnumText<PropEnter>{PropEnter::slide, "slide"}, EnumText<PropEnter>{PropEnter::draw, "draw"},
    EnumText<PropEnter>{PropEnter::type, "type"},
};

template <>
inline constexpr std::array kEnumTexts<PropExit> = {
    EnumText<PropExit>{PropExit::fade, "fade"},
    EnumText<PropExit>{PropExit::shrink, "shrink"},
};

template <>
inline constexpr std::array kEnumTexts<PropEmphasis> = {
    EnumText<PropEmphasis>{PropEmphasis::none, "none"},
    EnumText<PropEmphasis>{PropEmphasis::pulse, "pulse"},
    EnumText<PropEmphasis>{PropEmphasis::wiggle, "wiggle"},
    EnumText<PropEmphasis>{PropEmphasis::bounce, "bounce"},
    EnumText<PropEmphasis>{PropEmphasis::glow, "glow"},
};

// The settings of one prop on the video: which catalogue kind it shows, its own turn, its
// animations and the recorded click it belongs to.
struct PropStyle {
    // Catalogue kind id.
    QString id;
    // Degrees in (-180, 180].
    double rotation = 0;
    PropEnter enter = PropEnter::pop;
    PropExit exit = PropExit::fade;
    PropEmphasis emphasis = PropEmphasis::none;
    // Index into the recording's clicks; absent for a free prop.
    std::optional<std::int64_t> click;

    // An unset entrance or emphasis takes the kind's default (pop and none for an unknown id).
    explicit PropStyle(QString id, double rotation = 0, std::optional<PropEnter> enter = std::nullopt,
                       PropExit exit = PropExit::fade, std::optional<PropEmphasis> emphasis = std::nullopt,
                       std::optional<std::int64_t> click = std::nullopt);

    // Into (-180, 180]; non-finite gives 0, and magnitudes below 0.001 snap to 0.
    static double normalizedRotation(double degrees);

    // The catalogue kind named by `id`; nullptr when the catalogue has none.
    const PropKind* kind() const;

    bool operator==(const PropStyle&) const = default;

    // Never fails for an object: each key is read on its own, and animations this version
    // does not know fall back to the kind's defaults.
    static std::optional<PropStyle> fromJson(const QJsonValue& value);
    // Writes only what differs from the kind's defaults, so a default style is just its id.
    QJsonObject toJson() const;
};

inline size_t qHash(const PropStyle& s, size_t seed = 0) {
    return qHashMulti(seed, s.id, s.rotation + 0.0, static_cast<int>(s.enter), static_cast<int>(s.exit),
                      static_cast<int>(s.emphasis), s.click.has_value(), s.click.value_or(0));
}

} // namespace vistrel

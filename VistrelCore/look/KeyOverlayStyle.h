#pragma once

#include "VistrelCore/support/TolerantDecoding.h"

#include <QHashFunctions>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <array>
#include <optional>

namespace vistrel {

struct BrandKit;
struct RGBAColor;

// The badge that shows the keys pressed during the recording.
struct KeyOverlayStyle {
    enum class Theme { dark, light, brand };
    enum class Position { bottom, top, center };

    static constexpr std::array kAllThemes = {Theme::dark, Theme::light, Theme::brand};
    static constexpr std::array kAllPositions = {Position::bottom, Position::top, Position::center};

    static QString displayName(Theme theme);
    static QString displayName(Position position);

    Theme theme = Theme::dark;
    Position position = Position::bottom;
    double size = 0.045; // fraction, 0.015...0.15

    // The badge colour of the `brand` theme: the kit's first colour, else the default primary.
    static RGBAColor brandBadgeColor(const BrandKit& brand);

    bool operator==(const KeyOverlayStyle&) const = default;

    // Fails only when the value is not an object.
    static std::optional<KeyOverlayStyle> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
};

template <>
inline constexpr std::array kEnumTexts<KeyOverlayStyle::Theme> = {
    EnumText<KeyOverlayStyle::Theme>{KeyOverlayStyle::Theme::dark, "dark"},
    EnumText<KeyOverlayStyle::Theme>{KeyOverlayStyle::Theme::light, "light"},
    EnumText<KeyOverlayStyle::Theme>{KeyOverlayStyle::Theme::brand, "brand"},
};

template <>
inline constexpr std::array kEnumTexts<KeyOverlayStyle::Position> = {
    EnumText<KeyOverlayStyle::Position>{KeyOverlayStyle::Position::bottom, "bottom"},
    EnumText<KeyOverlayStyle::Position>{KeyOverlayStyle::Position::top, "top"},
    EnumText<KeyOverlayStyle::Position>{KeyOverlayStyle::Position::center, "center"},
};

inline size_t qHash(const KeyOverlayStyle& s, size_t seed = 0) {
    return qHashMulti(seed, static_cast<int>(s.theme), static_cast<int>(s.position), s.size + 0.0);
}

} // namespace vistrel

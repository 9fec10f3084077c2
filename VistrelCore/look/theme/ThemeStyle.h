#pragma once

#include "VistrelCore/look/theme/AppTheme.h"
#include "VistrelCore/support/TolerantDecoding.h"

#include <QString>

#include <array>

namespace vistrel {

// The shape and type tokens of an application theme. Lengths are in points.
struct ThemeStyle {
    enum class FontFamily { system, condensed, mono, pixel };
    // The art of the record button.
    enum class ReactorLook { glow, rings, rainbow, frosted };

    double radiusScale = 1;
    double minRadius = 2;
    double outlineWidth = 1;
    // Offset of the hard, unblurred shadow; 0 means none.
    double hardShadow = 0;
    FontFamily displayFont = FontFamily::system;
    FontFamily labelFont = FontFamily::system;
    FontFamily monoFont = FontFamily::mono;
    double labelTracking = 0;
    // Window backdrops use the desktop's translucent material.
    bool usesMaterial = false;
    QString backdropTint;
    // 0 means no tint.
    double backdropTintOpacity = 0;
    bool rainbowStripe = false;
    ReactorLook reactor = ReactorLook::glow;

    static const ThemeStyle& midnight();
    static const ThemeStyle& mono();
    static const ThemeStyle& retro();
    // Without high contrast.
    static const ThemeStyle& glass();

    // High contrast only deepens the glass backdrop's tint.
    static ThemeStyle style(AppTheme theme, bool highContrast);

    // A base corner radius scaled for the theme and rounded to whole points, never below
    // `minRadius`.
    double radius(double base) const;

    bool operator==(const ThemeStyle&) const = default;
};

template <>
inline constexpr std::array kEnumTexts<ThemeStyle::FontFamily> = {
    EnumText<ThemeStyle::FontFamily>{ThemeStyle::FontFamily::system, "system"},
    EnumText<ThemeStyle::FontFamily>{ThemeStyle::FontFamily::condensed, "condensed"},
    EnumText<ThemeStyle::FontFamily>{ThemeStyle::FontFamily::mono, "mono"},
    EnumText<ThemeStyle::FontFamily>{ThemeStyle::FontFamily::pixel, "pixel"},
};

template <>
inline constexpr std::array kEnumTexts<ThemeStyle::ReactorLook> = {
    EnumText<ThemeStyle::ReactorLook>{ThemeStyle::ReactorLook::glow, "glow"},
    EnumText<ThemeStyle::ReactorLook>{ThemeStyle::ReactorLook::rings, "rings"},
    EnumText<ThemeStyle::ReactorLook>{ThemeStyle::ReactorLook::rainbow, "rainbow"},
    EnumText<ThemeStyle::ReactorLook>{ThemeStyle::ReactorLook::frosted, "frosted"},
};

} // namespace vistrel

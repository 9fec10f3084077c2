#pragma once

#include "VistrelCore/look/theme/ThemeAccent.h"
#include "VistrelCore/support/TolerantDecoding.h"

#include <array>
#include <vector>

namespace vistrel {

// The application's own appearance (its windows, not the videos it makes). Stored texts are the
// case names; the declared order is the order the choice is offered in.
enum class AppTheme { midnight, mono, retro, glass };

template <>
inline constexpr std::array kEnumTexts<AppTheme> = {
    EnumText<AppTheme>{AppTheme::midnight, "midnight"},
    EnumText<AppTheme>{AppTheme::mono, "mono"},
    EnumText<AppTheme>{AppTheme::retro, "retro"},
    EnumText<AppTheme>{AppTheme::glass, "glass"},
};

namespace AppThemes {
inline constexpr std::array allCases = {AppTheme::midnight, AppTheme::mono, AppTheme::retro, AppTheme::glass};

// Whether the theme takes an accent colour (the settings show the accent choice only then).
bool hasAccent(AppTheme theme);
// The accents offered for the theme, in the order they are shown; empty when it takes none.
std::vector<ThemeAccent> accentChoices(AppTheme theme);
} // namespace AppThemes

} // namespace vistrel

#pragma once

#include "VistrelCore/support/TolerantDecoding.h"

#include <QString>

#include <array>

namespace vistrel {

// The accent colour of the midnight and glass themes. Stored texts are the case names.
enum class ThemeAccent { gold, violet, coral, mint, white };

template <>
inline constexpr std::array kEnumTexts<ThemeAccent> = {
    EnumText<ThemeAccent>{ThemeAccent::gold, "gold"},   EnumText<ThemeAccent>{ThemeAccent::violet, "violet"},
    EnumText<ThemeAccent>{ThemeAccent::coral, "coral"}, EnumText<ThemeAccent>{ThemeAccent::mint, "mint"},
    EnumText<ThemeAccent>{ThemeAccent::white, "white"},
};

namespace ThemeAccents {
inline constexpr std::array allCases = {ThemeAccent::gold, ThemeAccent::violet, ThemeAccent::coral,
                                        ThemeAccent::mint, ThemeAccent::white};

// The saturated colour of the accent ("#RRGGBB").
const QString& swatchHex(ThemeAccent accent);
// The light tint the glass theme uses instead.
const QString& glassHex(ThemeAccent accent);
// The ink for text laid on the accent.
const QString& onAccentHex(ThemeAccent accent);
} // namespace ThemeAccents

} // namespace vistrel

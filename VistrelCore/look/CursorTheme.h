#pragma once

#include "VistrelCore/support/TolerantDecoding.h"

#include <QString>

#include <array>

namespace vistrel {

// The image set the pointer is drawn with. Its stored text is also the name the renderer and
// the assistant look it up by.
enum class CursorTheme { system, vistrel, classic, outline, bold, dot, hand, laser, neon, retro };

template <>
inline constexpr std::array kEnumTexts<CursorTheme> = {
    EnumText<CursorTheme>{CursorTheme::system, "system"},
    EnumText<CursorTheme>{CursorTheme::vistrel, "vistrel"},
    EnumText<CursorTheme>{CursorTheme::classic, "classic"},
    EnumText<CursorTheme>{CursorTheme::outline, "outline"},
    EnumText<CursorTheme>{CursorTheme::bold, "bold"},
    EnumText<CursorTheme>{CursorTheme::dot, "dot"},
    EnumText<CursorTheme>{CursorTheme::hand, "hand"},
    EnumText<CursorTheme>{CursorTheme::laser, "laser"},
    EnumText<CursorTheme>{CursorTheme::neon, "neon"},
    EnumText<CursorTheme>{CursorTheme::retro, "retro"},
};

namespace CursorThemes {
inline constexpr std::array allCases = {CursorTheme::system,  CursorTheme::vistrel, CursorTheme::classic,
                                        CursorTheme::outline, CursorTheme::bold,    CursorTheme::dot,
                                        CursorTheme::hand,    CursorTheme::laser,   CursorTheme::neon,
                                        CursorTheme::retro};
QString displayName(CursorTheme theme);
} // namespace CursorThemes

} // namespace vistrel

#pragma once

#include "VistrelCore/support/TolerantDecoding.h"

#include <QString>

#include <array>

namespace vistrel {

// The kind of shadow under the recorded screen.
enum class ShadowStyle { none, soft, floating, hard };

template <>
inline constexpr std::array kEnumTexts<ShadowStyle> = {
    EnumText<ShadowStyle>{ShadowStyle::none, "none"},
    EnumText<ShadowStyle>{ShadowStyle::soft, "soft"},
    EnumText<ShadowStyle>{ShadowStyle::floating, "floating"},
    EnumText<ShadowStyle>{ShadowStyle::hard, "hard"},
};

namespace ShadowStyles {
inline constexpr std::array allCases = {ShadowStyle::none, ShadowStyle::soft, ShadowStyle::floating,
                                        ShadowStyle::hard};
QString displayName(ShadowStyle style);
} // namespace ShadowStyles

} // namespace vistrel

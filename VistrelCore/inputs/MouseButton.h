#pragma once

#include "VistrelCore/support/TolerantDecoding.h"

namespace vistrel {

// `other` is any button but the primary and the secondary one, and also what an unknown stored
// name reads as.
enum class MouseButton { left, right, other };

template <>
inline constexpr std::array kEnumTexts<MouseButton> = {
    EnumText<MouseButton>{MouseButton::left, "left"},
    EnumText<MouseButton>{MouseButton::right, "right"},
    EnumText<MouseButton>{MouseButton::other, "other"},
};

} // namespace vistrel

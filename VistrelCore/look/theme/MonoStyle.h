#pragma once

#include "VistrelCore/support/TolerantDecoding.h"

#include <array>

namespace vistrel {

// The variant of the black-and-white theme: white on black, or black on white.
enum class MonoStyle { black, white };

template <>
inline constexpr std::array kEnumTexts<MonoStyle> = {
    EnumText<MonoStyle>{MonoStyle::black, "black"},
    EnumText<MonoStyle>{MonoStyle::white, "white"},
};

namespace MonoStyles {
inline constexpr std::array allCases = {MonoStyle::black, MonoStyle::white};
} // namespace MonoStyles

} // namespace vistrel

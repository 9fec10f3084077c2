#pragma once

#include "VistrelCore/support/TolerantDecoding.h"

#include <array>

namespace vistrel {

// How tightly the design system lays out its controls.
enum class ThemeDensity { comfortable, compact };

template <>
inline constexpr std::array kEnumTexts<ThemeDensity> = {
    EnumText<ThemeDensity>{ThemeDensity::comfortable, "comfortable"},
    EnumText<ThemeDensity>{ThemeDensity::compact, "compact"},
};

namespace ThemeDensities {
inline constexpr std::array allCases = {ThemeDensity::comfortable, ThemeDensity::compact};

// The factor applied to the design system's layout metrics.
constexpr double scale(ThemeDensity density) {
    return density == ThemeDensity::compact ? 0.85 : 1.0;
}
} // namespace ThemeDensities

} // namespace vistrel

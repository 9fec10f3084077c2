#pragma once

#include "VistrelCore/project/AutoZoomConfig.h"
#include "VistrelCore/support/TolerantDecoding.h"

#include <QString>

#include <array>
#include <optional>

namespace vistrel {

// The three automatic-zoom presets, from wide and slow to close and quick.
enum class ZoomStyle { roomy, balanced, tight };

template <>
inline constexpr std::array kEnumTexts<ZoomStyle> = {
    EnumText<ZoomStyle>{ZoomStyle::roomy, "roomy"},
    EnumText<ZoomStyle>{ZoomStyle::balanced, "balanced"},
    EnumText<ZoomStyle>{ZoomStyle::tight, "tight"},
};

namespace ZoomStyles {

// In the order the presets are offered.
inline constexpr std::array allCases = {ZoomStyle::roomy, ZoomStyle::balanced, ZoomStyle::tight};

// The stored name with a capital first letter.
QString displayName(ZoomStyle style);

// Sets the preset's scale, lead-in, hold and merge gap; every other setting is left alone.
void apply(ZoomStyle style, AutoZoomConfig& config);

// The first preset (in offered order) whose scale is within 0.001 of the config's; absent for a
// custom setting. Only the scale decides, so a preset whose timings were edited still shows.
std::optional<ZoomStyle> matching(const AutoZoomConfig& config);

} // namespace ZoomStyles

} // namespace vistrel

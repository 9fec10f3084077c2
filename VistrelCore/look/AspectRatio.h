#pragma once

#include "VistrelCore/support/TolerantDecoding.h"

#include <QString>

#include <array>
#include <optional>

namespace vistrel {

// The output aspect. The stored text is also the label.
enum class AspectRatio { r16x9, r9x16, r1x1, r4x5, r4x3, source };

template <>
inline constexpr std::array kEnumTexts<AspectRatio> = {
    EnumText<AspectRatio>{AspectRatio::r16x9, "16:9"}, EnumText<AspectRatio>{AspectRatio::r9x16, "9:16"},
    EnumText<AspectRatio>{AspectRatio::r1x1, "1:1"},   EnumText<AspectRatio>{AspectRatio::r4x5, "4:5"},
    EnumText<AspectRatio>{AspectRatio::r4x3, "4:3"},   EnumText<AspectRatio>{AspectRatio::source, "Source"},
};

namespace AspectRatios {
inline constexpr std::array allCases = {AspectRatio::r16x9, AspectRatio::r9x16, AspectRatio::r1x1,
                                        AspectRatio::r4x5,  AspectRatio::r4x3,  AspectRatio::source};
// Width over height; none for `source`, where the recording's own aspect applies.
std::optional<double> ratio(AspectRatio aspect);
bool isPortrait(AspectRatio aspect);
} // namespace AspectRatios

} // namespace vistrel

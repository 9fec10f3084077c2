#pragma once

#include "VistrelCore/project/NPoint.h"
#include "VistrelCore/support/TolerantDecoding.h"

#include <QString>

#include <array>
#include <optional>

namespace vistrel {

// The places a text overlay can be put with one click. Made from exactly its stored text.
enum class TextPosition { topLeft, top, topRight, centre, lowerThirdLeft, lowerThirdCentre, bottomRight };

template <>
inline constexpr std::array kEnumTexts<TextPosition> = {
    EnumText<TextPosition>{TextPosition::topLeft, "topLeft"},
    EnumText<TextPosition>{TextPosition::top, "top"},
    EnumText<TextPosition>{TextPosition::topRight, "topRight"},
    EnumText<TextPosition>{TextPosition::centre, "centre"},
    EnumText<TextPosition>{TextPosition::lowerThirdLeft, "lowerThirdLeft"},
    EnumText<TextPosition>{TextPosition::lowerThirdCentre, "lowerThirdCentre"},
    EnumText<TextPosition>{TextPosition::bottomRight, "bottomRight"},
};

namespace TextPositions {
inline constexpr std::array allCases = {
    TextPosition::topLeft,        TextPosition::top,
    TextPosition::topRight,       TextPosition::centre,
    TextPosition::lowerThirdLeft, TextPosition::lowerThirdCentre,
    TextPosition::bottomRight,
};

// "Top left", "Lower third centre", ...
QString name(TextPosition position);

// The top-left corner of a text box of the given size at the preset, in fractions of the picture;
// coordinates that would fall below 0 are 0.
NPoint origin(TextPosition position, double width, double height);
double originX(TextPosition position, double width);

struct Match {
    TextPosition position;
    double distance;
    bool operator==(const Match&) const = default;
};

// The first preset (in case order) whose origin lies within `within` of `point`.
std::optional<Match> nearest(const NPoint& point, double width, double height, double within);
} // namespace TextPositions

} // namespace vistrel

#pragma once

#include "VistrelCore/support/TolerantDecoding.h"

#include <QString>

#include <array>
#include <vector>

namespace vistrel {

// Where the viewer stands on a three-by-three grid: rows high, middle, low; columns left,
// middle, right. The index of a case is three times its row plus its column.
enum class AnglePosition { highLeft, high, highRight, left, flat, right, lowLeft, low, lowRight };

template <>
inline constexpr std::array kEnumTexts<AnglePosition> = {
    EnumText<AnglePosition>{AnglePosition::highLeft, "highLeft"},
    EnumText<AnglePosition>{AnglePosition::high, "high"},
    EnumText<AnglePosition>{AnglePosition::highRight, "highRight"},
    EnumText<AnglePosition>{AnglePosition::left, "left"},
    EnumText<AnglePosition>{AnglePosition::flat, "flat"},
    EnumText<AnglePosition>{AnglePosition::right, "right"},
    EnumText<AnglePosition>{AnglePosition::lowLeft, "lowLeft"},
    EnumText<AnglePosition>{AnglePosition::low, "low"},
    EnumText<AnglePosition>{AnglePosition::lowRight, "lowRight"},
};

namespace AnglePositions {

inline constexpr std::array allCases = {
    AnglePosition::highLeft, AnglePosition::high, AnglePosition::highRight,
    AnglePosition::left,     AnglePosition::flat, AnglePosition::right,
    AnglePosition::lowLeft,  AnglePosition::low,  AnglePosition::lowRight,
};

// Row and column clamp to 0...2 first, so any pair of integers names a case.
AnglePosition at(int row, int column);

int row(AnglePosition position);
int column(AnglePosition position);

// +1 for a viewer above, -1 below, 0 level.
double verticalSign(AnglePosition position);
// +1 for a viewer on the left, -1 on the right, 0 centred.
double horizontalSign(AnglePosition position);

bool isFlat(AnglePosition position);

QString title(AnglePosition position);
QString summary(AnglePosition position);

// The cases one grid step away (diagonals included) in case order, never `flat`.
std::vector<AnglePosition> neighbours(AnglePosition position);

// Same row, opposite column.
AnglePosition mirrored(AnglePosition position);

} // namespace AnglePositions
} // namespace vistrel

#pragma once

// The text the input log's writer lays out around the cursor samples, shared by the writer and by
// the reader that streams files of exactly this layout. Only the top level's keys start a line
// with exactly four spaces and a quote, and text values hold no raw line breaks, so the cursor
// list's opening is found once and only at the top level.

#include "VistrelCore/inputs/CursorShape.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

namespace vistrel::InputLogFileLayout {

inline constexpr std::string_view kCursorOpening = "\n    \"cursor\": [";
inline constexpr std::string_view kCursorClosing = "\n    ]";

// One sample: its opening (the first, or one after another), the keys between its four numbers
// (shape, t, x, y, in this order) and its closing.
inline constexpr std::string_view kFirstSampleOpening = "\n        {\n            \"shape\": ";
inline constexpr std::string_view kNextSampleOpening = ",\n        {\n            \"shape\": ";
inline constexpr std::string_view kTimeKey = ",\n            \"t\": ";
inline constexpr std::string_view kXKey = ",\n            \"x\": ";
inline constexpr std::string_view kYKey = ",\n            \"y\": ";
inline constexpr std::string_view kSampleClosing = "\n        }";

// A shape id as the tolerant readers take it: a whole number, limited to ±kIdLimit.
inline std::optional<int> shapeIdOf(double number) {
    if (std::trunc(number) != number) return std::nullopt;
    constexpr double kLimit = CursorShape::kIdLimit;
    return static_cast<int>(std::clamp(number, -kLimit, kLimit));
}

} // namespace vistrel::InputLogFileLayout

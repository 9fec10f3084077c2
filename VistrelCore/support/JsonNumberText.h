#pragma once

#include <cstddef>

namespace vistrel {

// Room for any number JsonNumberText writes.
inline constexpr std::size_t kJsonNumberTextCapacity = 32;

// Writes a finite `value` as the JSON documents of the application have always stored it, and
// returns the end of the text: a whole number up to 2^53 in magnitude as an integer, anything else
// in the fewest digits that read back exactly, in plain or exponent notation (two exponent digits
// at least), whichever is shorter, plain on a tie.
char* writeJsonNumber(char* out, double value);

} // namespace vistrel

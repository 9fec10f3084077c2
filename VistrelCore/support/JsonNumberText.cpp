#include "VistrelCore/support/JsonNumberText.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace vistrel {

char* writeJsonNumber(char* out, double value) {
    char* const limit = out + kJsonNumberTextCapacity;
    constexpr double kLargestExactWhole = 9007199254740992.0; // 2^53
    if (std::trunc(value) == value && std::fabs(value) <= kLargestExactWhole)
        return std::to_chars(out, limit, static_cast<std::int64_t>(value)).ptr;

    // The shortest digits, in exponent notation: [-]d[.ddd]e±XX.
    char scientific[kJsonNumberTextCapacity];
    char* const end = std::to_chars(scientific, scientific + sizeof scientific, value,
                                    std::chars_format::scientific).ptr;
    const bool negative = scientific[0] == '-';
    const char* mantissa = scientific + (negative ? 1 : 0);
    const char* const e = static_cast<const char*>(std::memchr(mantissa, 'e', std::size_t(end - mantissa)));
    int exponent = 0;
    std::from_chars(e + 1 + (e[1] == '+' ? 1 : 0), end, exponent);
    char digits[kJsonNumberTextCapacity];
    int count = 0;
    for (const char* c = mantissa; c < e; ++c)
        if (*c != '.') digits[count++] = *c;

    const int plainLength = exponent >= count - 1 ? exponent + 1            // ddd000
                            : exponent < 0        ? 1 + 1 - exponent - 1 + count // 0.000ddd
                                                  : count + 1;                  // dd.ddd
    if (plainLength > int(end - mantissa)) {
        std::memcpy(out, scientific, std::size_t(end - scientific));
        return out + (end - scientific);
    }
    if (negative) *out++ = '-';
    if (exponent >= count - 1) {
        std::memcpy(out, digits, std::size_t(count));
        out += count;
        for (int i = count - 1; i < exponent; ++i) *out++ = '0';
    } else if (exponent < 0) {
        *out++ = '0';
        *out++ = '.';
        for (int i = 0; i < -exponent - 1; ++i) *out++ = '0';
        std::memcpy(out, digits, std::size_t(count));
        out += count;
    } else {
        std::memcpy(out, digits, std::size_t(exponent + 1));
        out += exponent + 1;
        *out++ = '.';
        std::memcpy(out, digits + exponent + 1, std::size_t(count - exponent - 1));
        out += count - exponent - 1;
    }
    return out;
}

} // namespace vistrel

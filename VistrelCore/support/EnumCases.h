#pragma once

#include "VistrelCore/support/TolerantDecoding.h"

#include <array>
#include <cstddef>

namespace vistrel {

// Every case of a text-stored enumeration, in the order of its kEnumTexts table.
template <typename E>
constexpr auto enumCases() {
    constexpr std::size_t count = kEnumTexts<E>.size();
    std::array<E, count> cases{};
    for (std::size_t i = 0; i < count; ++i) cases[i] = kEnumTexts<E>[i].value;
    return cases;
}

} // namespace vistrel

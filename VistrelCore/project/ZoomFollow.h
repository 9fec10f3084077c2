#pragma once

#include "VistrelCore/support/TolerantDecoding.h"

namespace vistrel {

// How the zoomed camera follows the cursor: unhurried or quick to catch up.
enum class ZoomFollow { calm, snappy };

template <>
inline constexpr std::array kEnumTexts<ZoomFollow> = {
    EnumText<ZoomFollow>{ZoomFollow::calm, "calm"},
    EnumText<ZoomFollow>{ZoomFollow::snappy, "snappy"},
};

} // namespace vistrel

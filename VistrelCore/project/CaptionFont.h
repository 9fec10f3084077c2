#pragma once

#include "VistrelCore/support/TolerantDecoding.h"

namespace vistrel {

// The typeface of captions and cards; the renderer maps each case to an installed font.
enum class CaptionFont { sfPro, sfRounded, newYork, sfMono, avenirNext };

template <>
inline constexpr std::array kEnumTexts<CaptionFont> = {
    EnumText<CaptionFont>{CaptionFont::sfPro, "sfPro"},
    EnumText<CaptionFont>{CaptionFont::sfRounded, "sfRounded"},
    EnumText<CaptionFont>{CaptionFont::newYork, "newYork"},
    EnumText<CaptionFont>{CaptionFont::sfMono, "sfMono"},
    EnumText<CaptionFont>{CaptionFont::avenirNext, "avenirNext"},
};

} // namespace vistrel

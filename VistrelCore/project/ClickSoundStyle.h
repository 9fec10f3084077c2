#pragma once

#include "VistrelCore/support/TolerantDecoding.h"

#include <QString>

namespace vistrel {

// The synthesized sound of a mouse click in the audio mix.
enum class ClickSoundStyle { soft, crisp, mechanical };

template <>
inline constexpr std::array kEnumTexts<ClickSoundStyle> = {
    EnumText<ClickSoundStyle>{ClickSoundStyle::soft, "soft"},
    EnumText<ClickSoundStyle>{ClickSoundStyle::crisp, "crisp"},
    EnumText<ClickSoundStyle>{ClickSoundStyle::mechanical, "mechanical"},
};

// "Soft", "Crisp" or "Mechanical".
QString title(ClickSoundStyle style);

} // namespace vistrel

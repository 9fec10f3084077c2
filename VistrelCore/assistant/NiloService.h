#pragma once

#include "VistrelCore/support/TolerantDecoding.h"

#include <QString>

#include <array>
#include <optional>

namespace vistrel {

// A long job the Studio runs before a tool can act; the raw value is the case's name.
enum class NiloService { transcribe, audioLevels, privacyScan, findOnScreen, writeTitle, polishGuide, voiceover, shortClips };

template <>
inline constexpr std::array kEnumTexts<NiloService> = {
    EnumText<NiloService>{NiloService::transcribe, "transcribe"},
    EnumText<NiloService>{NiloService::audioLevels, "audioLevels"},
    EnumText<NiloService>{NiloService::privacyScan, "privacyScan"},
    EnumText<NiloService>{NiloService::findOnScreen, "findOnScreen"},
    EnumText<NiloService>{NiloService::writeTitle, "writeTitle"},
    EnumText<NiloService>{NiloService::polishGuide, "polishGuide"},
    EnumText<NiloService>{NiloService::voiceover, "voiceover"},
    EnumText<NiloService>{NiloService::shortClips, "shortClips"},
};

namespace NiloServices {
inline constexpr std::array allCases = {NiloService::transcribe,  NiloService::audioLevels, NiloService::privacyScan,
                                        NiloService::findOnScreen, NiloService::writeTitle,  NiloService::polishGuide,
                                        NiloService::voiceover,    NiloService::shortClips};
// What the job does, in the assistant's language ("Transcribe on this computer").
QString title(NiloService service);
} // namespace NiloServices

} // namespace vistrel

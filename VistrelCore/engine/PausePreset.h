#pragma once

#include "VistrelCore/support/TolerantDecoding.h"

#include <QString>

namespace vistrel {

// How eagerly pauses are cut. The raw value is the case's text; any other text names no preset.
enum class PausePreset { gentle, normal, tight };

template <>
inline constexpr std::array kEnumTexts<PausePreset> = {
    EnumText<PausePreset>{PausePreset::gentle, "gentle"},
    EnumText<PausePreset>{PausePreset::normal, "normal"},
    EnumText<PausePreset>{PausePreset::tight, "tight"},
};

// The shortest quiet gap that is cut at all, in seconds.
constexpr double minimumPause(PausePreset preset) {
    switch (preset) {
    case PausePreset::gentle: return 0.8;
    case PausePreset::normal: return 0.5;
    case PausePreset::tight: return 0.35;
    }
    return 0.5;
}

// The part of a pause left standing at each side of its cut, in seconds.
constexpr double margin(PausePreset preset) {
    switch (preset) {
    case PausePreset::gentle: return 0.25;
    case PausePreset::normal: return 0.15;
    case PausePreset::tight: return 0.1;
    }
    return 0.15;
}

// "Gentle", "Normal", "Tight".
QString title(PausePreset preset);

} // namespace vistrel

#pragma once

#include "VistrelCore/support/TolerantDecoding.h"

namespace vistrel {

// Where a project's recording stands.
enum class RecordingState {
    recording, // the capture is still running
    recovered, // rebuilt after an interrupted recording
    ready,     // a finished recording, and every new project
};

template <>
inline constexpr std::array kEnumTexts<RecordingState> = {
    EnumText<RecordingState>{RecordingState::recording, "recording"},
    EnumText<RecordingState>{RecordingState::recovered, "recovered"},
    EnumText<RecordingState>{RecordingState::ready, "ready"},
};

} // namespace vistrel

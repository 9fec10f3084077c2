#pragma once

#include "VistrelCore/support/TolerantDecoding.h"

namespace vistrel {

// How a take was stopped; the gesture it leaves at the end of the video depends on it. A stored
// text that names no case reads as no value (enumFromText).
enum class StopMethod {
    menuBar,   // the stop command in the menu bar
    hotkey,    // the stop hot key
    appWindow, // the stop control in the app's window
    remote,    // a remote request, with no gesture on screen
};

template <>
inline constexpr std::array kEnumTexts<StopMethod> = {
    EnumText<StopMethod>{StopMethod::menuBar, "menuBar"},
    EnumText<StopMethod>{StopMethod::hotkey, "hotkey"},
    EnumText<StopMethod>{StopMethod::appWindow, "appWindow"},
    EnumText<StopMethod>{StopMethod::remote, "remote"},
};

} // namespace vistrel

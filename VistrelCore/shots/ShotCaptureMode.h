#pragma once

#include "VistrelCore/support/TolerantDecoding.h"

#include <QString>

#include <array>

namespace vistrel {

// How a shot was taken. Stored as the case name.
enum class ShotCaptureMode { area, window, display, scrolling, fromVideo, web };

template <>
inline constexpr std::array kEnumTexts<ShotCaptureMode> = {
    EnumText<ShotCaptureMode>{ShotCaptureMode::area, "area"},
    EnumText<ShotCaptureMode>{ShotCaptureMode::window, "window"},
    EnumText<ShotCaptureMode>{ShotCaptureMode::display, "display"},
    EnumText<ShotCaptureMode>{ShotCaptureMode::scrolling, "scrolling"},
    EnumText<ShotCaptureMode>{ShotCaptureMode::fromVideo, "fromVideo"},
    EnumText<ShotCaptureMode>{ShotCaptureMode::web, "web"},
};

// "Area", "Window", "Display", "Scrolling", "From video", "Web page".
QString localizedName(ShotCaptureMode mode);

} // namespace vistrel

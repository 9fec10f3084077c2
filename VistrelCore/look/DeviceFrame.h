#pragma once

#include "VistrelCore/support/TolerantDecoding.h"

#include <QString>

#include <array>

namespace vistrel {

// The chrome drawn around the recorded screen.
enum class DeviceFrame { none, macBook, browser };

template <>
inline constexpr std::array kEnumTexts<DeviceFrame> = {
    EnumText<DeviceFrame>{DeviceFrame::none, "none"},
    EnumText<DeviceFrame>{DeviceFrame::macBook, "macBook"},
    EnumText<DeviceFrame>{DeviceFrame::browser, "browser"},
};

namespace DeviceFrames {
inline constexpr std::array allCases = {DeviceFrame::none, DeviceFrame::macBook, DeviceFrame::browser};
QString displayName(DeviceFrame frame);
} // namespace DeviceFrames

} // namespace vistrel

#pragma once

// Microphones through PulseAudio: every source that is not the monitor of an output (where there
// are only monitors, those, named as the sound this computer plays), the server's default source
// when it is no monitor, and record streams of 48 kHz mono float samples.

#include "Vistrel/platform/CaptureDevices.h"

namespace vistrel::PulseMicrophones {

std::vector<CaptureDeviceInfo> devices();
std::optional<CaptureDeviceInfo> defaultDevice();
// Throws UserFacingError when the server cannot be reached.
std::unique_ptr<CaptureStream> open(const CaptureDeviceInfo& device);

} // namespace vistrel::PulseMicrophones

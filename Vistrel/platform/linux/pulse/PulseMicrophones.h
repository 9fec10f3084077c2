#pragma once

// Microphones through PulseAudio: every source that is not the monitor of an output, the server's
// default source, and record streams of 48 kHz mono float samples.

#include "Vistrel/platform/CaptureDevices.h"

namespace vistrel::PulseMicrophones {

std::vector<CaptureDeviceInfo> devices();
std::optional<CaptureDeviceInfo> defaultDevice();
// Throws UserFacingError when the server cannot be reached.
std::unique_ptr<CaptureStream> open(const CaptureDeviceInfo& device);

} // namespace vistrel::PulseMicrophones

#pragma once

#include "Vistrel/platform/CaptureDevices.h"

namespace vistrel {

// Microphones through PulseAudio, cameras through V4L2.
class LinuxCaptureDevices final : public CaptureDevices {
public:
    std::vector<CaptureDeviceInfo> devices(CaptureKind kind) override;
    std::optional<CaptureDeviceInfo> defaultDevice(CaptureKind kind) override;
    std::unique_ptr<CaptureStream> open(CaptureKind kind, const CaptureDeviceInfo& device) override;
};

} // namespace vistrel

#pragma once

// Cameras through V4L2 (/dev/video*), read with libavdevice at 1280 × 720 when the camera offers
// it and delivered as RGB32 pictures.

#include "Vistrel/platform/CaptureDevices.h"

namespace vistrel::V4l2Cameras {

std::vector<CaptureDeviceInfo> devices();
std::optional<CaptureDeviceInfo> defaultDevice();
std::unique_ptr<CaptureStream> open(const CaptureDeviceInfo& device);

} // namespace vistrel::V4l2Cameras

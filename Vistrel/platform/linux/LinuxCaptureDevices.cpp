#include "Vistrel/platform/linux/LinuxCaptureDevices.h"

#include "Vistrel/platform/linux/pulse/PulseMicrophones.h"
#include "Vistrel/platform/linux/v4l2/V4l2Cameras.h"

namespace vistrel {

std::vector<CaptureDeviceInfo> LinuxCaptureDevices::devices(CaptureKind kind) {
    return kind == CaptureKind::camera ? V4l2Cameras::devices() : PulseMicrophones::devices();
}

std::optional<CaptureDeviceInfo> LinuxCaptureDevices::defaultDevice(CaptureKind kind) {
    return kind == CaptureKind::camera ? V4l2Cameras::defaultDevice() : PulseMicrophones::defaultDevice();
}

std::unique_ptr<CaptureStream> LinuxCaptureDevices::open(CaptureKind kind, const CaptureDeviceInfo& device) {
    return kind == CaptureKind::camera ? V4l2Cameras::open(device) : PulseMicrophones::open(device);
}

} // namespace vistrel

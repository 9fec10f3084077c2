#include "Vistrel/platform/linux/LinuxRecordingBackends.h"

#include "Vistrel/platform/linux/LinuxCaptureDevices.h"
#include "Vistrel/platform/linux/atspi/AtspiElementLocator.h"
#include "Vistrel/platform/linux/dbus/LoginSessionEvents.h"
#include "Vistrel/platform/linux/x11/XcbInputSource.h"
#include "Vistrel/platform/linux/x11/XcbScreenGrabber.h"
#include "Vistrel/capture/DeviceScreenCapture.h"
#include "Vistrel/capture/ScreenCapture.h"

namespace vistrel {

LinuxRecordingBackends::LinuxRecordingBackends(OwnWindows& ownWindows, QString display)
    : display_(std::move(display)),
      grabber_(std::make_unique<XcbScreenGrabber>(ownWindows, display_)),
      devices_(std::make_unique<LinuxCaptureDevices>()),
      locator_(std::make_unique<AtspiElementLocator>()),
      systemEvents_(std::make_unique<LoginSessionEvents>()) {}

LinuxRecordingBackends::~LinuxRecordingBackends() = default;

void LinuxRecordingBackends::fill(RecordingController::Environment& env) {
    env.makeScreenSource = [this](const CaptureTarget&, RecordingWriter& writer, RecordingClock& clock) {
        // Attached device screens do not exist here: a device target gets the screen grabber,
        // whose configure() refuses it with "No display is available to record."
        return std::unique_ptr<ScreenSource>(std::make_unique<ScreenCapture>(*grabber_, writer, clock, devices_.get()));
    };
    env.devices = devices_.get();
    env.makeInputSource = [this] { return std::unique_ptr<InputEventSource>(std::make_unique<XcbInputSource>(display_)); };
    env.elementLocator = locator_.get();
    env.systemEvents = systemEvents_.get();
}

ScreenGrabber& LinuxRecordingBackends::grabber() const { return *grabber_; }

CaptureDevices& LinuxRecordingBackends::devices() const {
    return *devices_;
}

} // namespace vistrel

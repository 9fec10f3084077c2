#pragma once

// The desktop backends a take is made of on Linux/X11, owned in one place: the XCB screen
// grabber, PulseAudio microphones and system sound, V4L2 cameras, XInput 2 input, AT-SPI element
// look-up and the logind/screen-saver events. fill() hands them to a recorder's environment;
// the bundle must outlive that recorder.

#include "Vistrel/platform/OwnWindows.h"
#include "Vistrel/recording/RecordingController.h"

#include <memory>

namespace vistrel {

class AtspiElementLocator;
class CaptureDevices;
class LinuxCaptureDevices;
class LoginSessionEvents;
class ScreenGrabber;
class XcbScreenGrabber;

class LinuxRecordingBackends {
public:
    // `display` empty takes $DISPLAY.
    explicit LinuxRecordingBackends(OwnWindows& ownWindows = OwnWindows::shared(), QString display = {});
    ~LinuxRecordingBackends();

    // Sets the screen sources, devices, input, element look-up and system events of `env`.
    void fill(RecordingController::Environment& env);
    // The displays and windows that can be recorded (the record panel's and links' targets).
    ScreenGrabber& grabber() const;
    // The microphones and cameras (the record panel's pickers and microphone test).
    CaptureDevices& devices() const;

private:
    QString display_;
    std::unique_ptr<XcbScreenGrabber> grabber_;
    std::unique_ptr<LinuxCaptureDevices> devices_;
    std::unique_ptr<AtspiElementLocator> locator_;
    std::unique_ptr<LoginSessionEvents> systemEvents_;
};

} // namespace vistrel

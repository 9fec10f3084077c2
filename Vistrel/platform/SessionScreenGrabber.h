#pragma once

// The screen grabber of this desktop session, built in one place for the application's backends
// and for the command-line tool: XCB on X11, the desktop portal's ScreenCast on Wayland. Main
// thread only; it must outlive what reads its grabber.

#include "Vistrel/platform/DesktopSession.h"
#include "Vistrel/platform/OwnWindows.h"

#include <QString>

#include <memory>

namespace vistrel {

class ScreenGrabber;
class StreamPointer;

class SessionScreenGrabber {
public:
    // `display` empty probes the session (DesktopSession) and, on X11, takes $DISPLAY; a display
    // given is an X11 one. `ownWindows` are kept out of every picture.
    explicit SessionScreenGrabber(OwnWindows& ownWindows = OwnWindows::shared(), QString display = {});
    SessionScreenGrabber(OwnWindows& ownWindows, QString display, SessionKind session);
    ~SessionScreenGrabber();
    SessionScreenGrabber(const SessionScreenGrabber&) = delete;
    SessionScreenGrabber& operator=(const SessionScreenGrabber&) = delete;

    SessionKind session() const;
    ScreenGrabber& grabber() const;
    // Wayland sessions learn the pointer only from the screen stream; the input source reads it here.
    StreamPointer& streamPointer() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace vistrel

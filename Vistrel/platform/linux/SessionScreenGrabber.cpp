#include "Vistrel/platform/SessionScreenGrabber.h"

#include "Vistrel/platform/linux/portal/PortalScreenGrabber.h"
#include "Vistrel/platform/linux/portal/StreamPointer.h"
#include "Vistrel/platform/linux/x11/XcbScreenGrabber.h"
#include "VistrelCore/platform/SettingsSuite.h"

namespace vistrel {

namespace {

std::unique_ptr<ScreenGrabber> makeGrabber(SessionKind session, OwnWindows& ownWindows, const QString& display,
                                           StreamPointer& streamPointer) {
    if (session == SessionKind::wayland)
        return std::make_unique<PortalScreenGrabber>(standardSettingsSuite().get(), streamPointer,
                                                     PortalScreenGrabber::DisplayLister(), &ownWindows);
    return std::make_unique<XcbScreenGrabber>(ownWindows, display);
}

} // namespace

struct SessionScreenGrabber::Parts {
    Parts(OwnWindows& ownWindows, const QString& display, SessionKind sessionKind)
        : session(sessionKind), grabber(makeGrabber(session, ownWindows, display, streamPointer)) {}

    SessionKind session;
    StreamPointer streamPointer;
    std::unique_ptr<ScreenGrabber> grabber;
};

SessionScreenGrabber::SessionScreenGrabber(OwnWindows& ownWindows, QString display)
    : SessionScreenGrabber(ownWindows, display, display.isEmpty() ? DesktopSession::probe() : SessionKind::x11) {}

SessionScreenGrabber::SessionScreenGrabber(OwnWindows& ownWindows, QString display, SessionKind session)
    : parts_(std::make_unique<Parts>(ownWindows, display, session)) {}

SessionScreenGrabber::~SessionScreenGrabber() = default;

SessionKind SessionScreenGrabber::session() const { return parts_->session; }
ScreenGrabber& SessionScreenGrabber::grabber() const { return *parts_->grabber; }
StreamPointer& SessionScreenGrabber::streamPointer() const { return parts_->streamPointer; }

} // namespace vistrel

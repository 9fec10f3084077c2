#pragma once

// One running grab through a portal screen-cast session: the PipeWire stream keeps the newest
// picture, and a pacing thread of its own hands it on at the request's frame rate (a desktop
// sends frames only when the screen changes; the take needs them at its rate), sized to the
// request's output. Cursor metadata moves `pointer`, mapped from stream pixels onto `display`.
// With `ownWindows`, a rectangle's first picture waits until our windows have left the stream
// (OwnWindowsGone), at most XcbGrabStream::kOwnWindowsWaitSeconds.

#include "Vistrel/platform/OwnWindows.h"
#include "Vistrel/platform/ScreenGrabber.h"
#include "Vistrel/platform/linux/portal/ScreenCastPortal.h"
#include "Vistrel/platform/linux/portal/StreamPointer.h"

#include <memory>

namespace vistrel {

class PortalGrabStream final : public ScreenGrabStream {
public:
    // `display` is the frame of the display a rectangle lies on (global pixels); window grabs
    // pass none. Runs the portal session; throws UserFacingError.
    PortalGrabStream(ScreenGrabber::Request request, std::optional<QRect> display, SettingsSuite* settings,
                     StreamPointer& pointer, const OwnWindows* ownWindows = nullptr);
    // A grab of a PipeWire node without a portal session: `remoteFD` -1 is the user's own daemon.
    PortalGrabStream(ScreenGrabber::Request request, std::optional<QRect> display, int remoteFD,
                     std::uint32_t nodeID, StreamPointer& pointer, const OwnWindows* ownWindows = nullptr);
    ~PortalGrabStream() override;

    bool start(Callbacks callbacks) override;
    void stop() override;
    bool isRunning() const override;

    // The part of a display's stream a rectangle covers, in fractions of the frame.
    static QRectF cropFraction(const QRect& rect, const QRect& display);

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace vistrel

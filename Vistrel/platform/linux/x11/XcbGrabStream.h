#pragma once

// One running grab on its own XCB connection and thread, paced to the request's frame rate (a
// late grab is followed at once by the next, missed ticks are never caught up in a burst).
//
// A rectangle is read from the root; where windows that must be left out stand, a take's picture
// shows the windows beneath as they are now (XcbWindowsBeneath). Where nothing beneath can be read,
// our own windows are recorded as shown and windows hidden on request keep what the last picture
// showed there. While our own windows cover part of the rectangle before
// its first picture, no picture is handed on (for at most kOwnWindowsWaitSeconds), so a take
// never opens on a black box where they stood; the take's clock starts with the first picture.
// Once they are gone, or when they left the rectangle just before the grab opened, the first
// picture waits until the windows they uncovered have drawn themselves there again (watched with
// the X Damage extension), at most kUncoveredRepaintSeconds; where only the root's background lay
// beneath them nothing is waited for.
//
// A window is redirected with XComposite and read from its own pixmap, which is named again
// whenever the window's size changes; moving it changes nothing. The pixmap starts as a copy of
// the screen, with whatever covered the window: the client is asked to draw itself whole (an
// Expose of the whole window) and the first picture waits until it has, at most
// kUncoveredRepaintSeconds.

#include "Vistrel/platform/OwnWindows.h"
#include "Vistrel/platform/ScreenGrabber.h"

#include <QCoreApplication>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace vistrel {

class XcbGrabStream final : public ScreenGrabStream {
    Q_DECLARE_TR_FUNCTIONS(XcbGrabStream)

public:
    // How long a rectangle grab waits for our windows to leave before its first picture; past
    // it they are recorded as they are shown.
    static constexpr double kOwnWindowsWaitSeconds = 1.5;
    // After our windows go, how long the first picture waits at most for the windows they
    // uncovered to repaint; and for a window redirected for a window grab to draw itself.
    static constexpr double kUncoveredRepaintSeconds = 0.15;
    // How often a still looks again while it waits for its picture, whatever the frame rate.
    static constexpr double kStillRetrySeconds = 0.01;

    // Connects and checks that the request can be grabbed; throws UserFacingError.
    XcbGrabStream(const QString& display, ScreenGrabber::Request request, OwnWindows& ownWindows);
    ~XcbGrabStream() override;

    bool start(Callbacks callbacks) override;
    void stop() override;
    bool isRunning() const override;

    // A window's `content` drawn into `output`: at the top left, scaled down (keeping its
    // proportions) when it does not fit, black around it.
    static void fit(const QImage& content, QImage& output);

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace vistrel

#pragma once

// Displays, windows and grabs on an X11 server through XCB. Displays are the connected RandR
// outputs (the primary output is the main display; without RandR outputs the root is one
// display). Windows come from the window manager's stacking list (_NET_CLIENT_LIST_STACKING), or
// without a window manager from the root's mapped children; app names from WM_CLASS and the
// process of _NET_WM_PID. A rectangle grab reads the root with MIT-SHM GetImage; a window grab
// redirects the window with XComposite and reads its own pixmap, following its size, with its open
// menus, lists and dialogs painted over it where the screen shows them. Windows that
// a root grab must leave out (ours, and on request desktop and notification windows) are painted
// out: their visible part keeps the picture from before they covered it, black at first.
//
// Each stream owns its own connection and thread. listing calls open a short connection each.

#include "Vistrel/platform/OwnWindows.h"
#include "Vistrel/platform/ScreenGrabber.h"

namespace vistrel {

class XcbScreenGrabber final : public ScreenGrabber {
public:
    // `display` empty takes $DISPLAY.
    explicit XcbScreenGrabber(OwnWindows& ownWindows, QString display = {});

    std::vector<ScreenDisplay> displays() override;
    std::vector<ScreenWindow> windows() override;
    QRect screenFrame() override;
    std::unique_ptr<ScreenGrabStream> open(const Request& request) override;

private:
    OwnWindows& ownWindows_;
    QString display_;
};

} // namespace vistrel

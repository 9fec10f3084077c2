#pragma once

// The menus, lists and dialogs a window has open over it: the root's children stacked above the
// window that are override-redirect windows of its process (a menu, the open list of a
// dropdown, a tooltip) or whose client is transient for it (a dialog), and that meet its frame.
// What each window is is read once and kept while it exists.

#include "Vistrel/platform/linux/x11/XcbConnection.h"

#include <QRect>

#include <unordered_map>
#include <vector>

namespace vistrel {

class XcbWindowPopups {
public:
    struct Popup {
        xcb_window_t window = XCB_NONE; // the root's child that shows it
        QRect content;                  // inside its border, root coordinates
    };

    XcbWindowPopups(XcbConnection& connection, xcb_window_t window);

    // Bottom to top, those meeting `frame` (the window's content, root coordinates). One round
    // trip, plus one for windows not seen before.
    std::vector<Popup> over(const QRect& frame);

private:
    bool belongs(xcb_window_t topLevel, bool overrideRedirect);

    XcbConnection& connection_;
    xcb_window_t window_;
    xcb_window_t topLevel_ = XCB_NONE; // the root's child that holds the window
    std::uint32_t pid_ = 0;
    std::unordered_map<xcb_window_t, bool> known_;
};

} // namespace vistrel

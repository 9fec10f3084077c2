#pragma once

// The root's children as the screen stacks them, and the client window inside a window
// manager's frame: what both the grab's exclusions and the window stack read.

#include "Vistrel/platform/linux/x11/XcbConnection.h"
#include "Vistrel/platform/linux/x11/XcbWindowFacts.h"

#include <QRect>

#include <cstdint>

#include <unordered_set>
#include <vector>

namespace vistrel {

namespace XcbTopLevels {

struct Shown {
    xcb_window_t window = XCB_NONE;
    QRect frame; // border included, root coordinates
    int border = 0;
    bool overrideRedirect = false;
    std::uint8_t depth = 0;
};

// The root's viewable input-output children, bottom to top. `present`, when given, receives every
// child that exists, shown or not. Two round trips.
std::vector<Shown> shown(XcbConnection& connection, std::unordered_set<xcb_window_t>* present = nullptr);

struct Client {
    xcb_window_t window = XCB_NONE;
    XcbWindowFacts facts;
};

// The window that describes the client of a top-level window: the window itself, or below a
// window manager's frame (which says nothing itself) the first child one or two levels down that does.
Client clientOf(XcbConnection& connection, xcb_window_t topLevel);

} // namespace XcbTopLevels

} // namespace vistrel

#include "Vistrel/platform/linux/x11/XcbWindowPopups.h"

#include "Vistrel/platform/linux/x11/XcbTopLevels.h"
#include "Vistrel/platform/linux/x11/XcbWindowFacts.h"

#include <unordered_set>

namespace vistrel {

namespace {

// The root's child that holds `window` (the window manager's frame, or the window itself).
xcb_window_t topLevelOf(XcbConnection& connection, xcb_window_t window) {
    for (int depth = 0; depth < 8; ++depth) {
        const XcbReply<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(connection.get(), xcb_query_tree(connection.get(), window), nullptr));
        if (!tree) return XCB_NONE;
        if (tree->parent == connection.root() || tree->parent == XCB_NONE) return window;
        window = tree->parent;
    }
    return XCB_NONE;
}

} // namespace

XcbWindowPopups::XcbWindowPopups(XcbConnection& connection, xcb_window_t window)
    : connection_(connection), window_(window), pid_(XcbWindowFacts::read(connection, {window}).front().pid) {}

bool XcbWindowPopups::belongs(xcb_window_t topLevel, bool overrideRedirect) {
    if (const auto found = known_.find(topLevel); found != known_.end()) return found->second;
    const XcbTopLevels::Client client = XcbTopLevels::clientOf(connection_, topLevel);
    bool belongs = overrideRedirect && pid_ != 0 && client.facts.pid == pid_;
    if (!belongs) {
        xcb_connection_t* c = connection_.get();
        const XcbReply<xcb_get_property_reply_t> transient(xcb_get_property_reply(
            c, xcb_get_property(c, 0, client.window, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 0, 1), nullptr));
        belongs = transient && transient->format == 32 && xcb_get_property_value_length(transient.get()) >= 4 &&
                  *static_cast<const xcb_window_t*>(xcb_get_property_value(transient.get())) == window_;
    }
    known_.emplace(topLevel, belongs);
    return belongs;
}

std::vector<XcbWindowPopups::Popup> XcbWindowPopups::over(const QRect& frame) {
    std::unordered_set<xcb_window_t> present;
    const std::vector<XcbTopLevels::Shown> shown = XcbTopLevels::shown(connection_, &present);
    // Ids are reused once a window is gone: forget the ones that no longer exist.
    for (auto it = known_.begin(); it != known_.end();)
        it = present.count(it->first) ? std::next(it) : known_.erase(it);
    // A window manager may frame the window anew (after it was hidden, say).
    if (!present.count(topLevel_)) topLevel_ = topLevelOf(connection_, window_);
    std::vector<Popup> popups;
    bool above = false;
    for (const XcbTopLevels::Shown& window : shown) {
        if (window.window == topLevel_) {
            above = true;
            continue;
        }
        if (!above || !window.frame.intersects(frame) || !belongs(window.window, window.overrideRedirect)) continue;
        popups.push_back({window.window, window.frame.adjusted(window.border, window.border, -window.border, -window.border)});
    }
    return popups;
}

} // namespace vistrel

#include "Vistrel/platform/linux/x11/XcbWindowStack.h"

#include "Vistrel/platform/linux/x11/XcbConnection.h"
#include "Vistrel/platform/linux/x11/XcbTopLevels.h"

#include <exception>

namespace vistrel {

XcbWindowStack::XcbWindowStack(const OwnWindows& ownWindows, QString display)
    : ownWindows_(ownWindows), display_(std::move(display)) {}

XcbWindowStack::~XcbWindowStack() = default;

XcbConnection* XcbWindowStack::connection() {
    if (connection_ && connection_->hasError()) connection_.reset();
    if (!connection_) {
        try {
            connection_ = std::make_unique<XcbConnection>(display_);
        } catch (const std::exception&) {
            return nullptr;
        }
    }
    return connection_.get();
}

std::vector<WindowStack::Window> XcbWindowStack::bottomToTop() {
    const std::lock_guard lock(mutex_);
    XcbConnection* opened = connection();
    if (!opened) return {};
    std::vector<Window> windows;
    for (const XcbTopLevels::Shown& shown : XcbTopLevels::shown(*opened)) {
        const XcbTopLevels::Client client = XcbTopLevels::clientOf(*opened, shown.window);
        windows.push_back({client.facts.pid, shown.frame, client.window, shown.overrideRedirect});
    }
    return windows;
}

void XcbWindowStack::placeBelow(std::uint64_t window, std::uint64_t sibling) {
    const std::lock_guard lock(mutex_);
    XcbConnection* opened = connection();
    if (!opened) return;
    xcb_connection_t* c = opened->get();
    const XcbReply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, xcb_window_t(window)), nullptr));
    if (tree && tree->parent == opened->root()) {
        // No window manager has it: the server restacks it itself.
        const std::uint32_t values[] = {std::uint32_t(sibling), XCB_STACK_MODE_BELOW};
        xcb_configure_window(c, xcb_window_t(window), XCB_CONFIG_WINDOW_SIBLING | XCB_CONFIG_WINDOW_STACK_MODE, values);
    } else {
        // A window manager restacks the frames it put around both (EWMH _NET_RESTACK_WINDOW).
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = xcb_window_t(window);
        message.type = opened->atom("_NET_RESTACK_WINDOW");
        message.data.data32[0] = 2; // from a pager: honoured as asked
        message.data.data32[1] = std::uint32_t(sibling);
        message.data.data32[2] = XCB_STACK_MODE_BELOW;
        xcb_send_event(c, 0, opened->root(), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&message));
    }
    xcb_flush(c);
}

std::optional<WindowStack::Window> XcbWindowStack::topmostAt(QPoint point, Layer layer) {
    const std::lock_guard lock(mutex_);
    XcbConnection* opened = connection();
    if (!opened) return std::nullopt;
    XcbConnection& connection = *opened;
    const std::vector<XcbTopLevels::Shown> shown = XcbTopLevels::shown(connection);
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        if (!it->frame.contains(point) || (layer == Layer::applications && it->overrideRedirect)) continue;
        const XcbTopLevels::Client client = XcbTopLevels::clientOf(connection, it->window);
        // Our windows over the recorded ones (click marks, the pill) are not what was clicked.
        if (ownWindows_.contains(it->window) || ownWindows_.contains(client.window)) continue;
        Window found;
        found.pid = client.facts.pid;
        found.frame = it->frame;
        found.popup = it->overrideRedirect;
        found.title = client.facts.title;
        found.appName = client.facts.appName();
        found.entryName = client.facts.entryName();
        xcb_connection_t* c = connection.get();
        const xcb_get_geometry_cookie_t geometryCookie = xcb_get_geometry(c, client.window);
        const xcb_translate_coordinates_cookie_t positionCookie =
            xcb_translate_coordinates(c, client.window, connection.root(), 0, 0);
        const XcbReply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, geometryCookie, nullptr));
        const XcbReply<xcb_translate_coordinates_reply_t> position(
            xcb_translate_coordinates_reply(c, positionCookie, nullptr));
        if (geometry && position)
            found.frame = QRect(position->dst_x, position->dst_y, geometry->width, geometry->height);
        return found;
    }
    return std::nullopt;
}

} // namespace vistrel

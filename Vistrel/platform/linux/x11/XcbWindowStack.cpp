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

#include "Vistrel/platform/linux/x11/XcbScreenGrabber.h"

#include "Vistrel/platform/linux/x11/XcbConnection.h"
#include "Vistrel/platform/linux/x11/XcbGrabStream.h"
#include "Vistrel/platform/linux/x11/XcbWindowFacts.h"

#include <xcb/randr.h>

#include <algorithm>

namespace vistrel {

namespace {

QRect rootFrame(const XcbConnection& connection) {
    return {0, 0, connection.screen().width_in_pixels, connection.screen().height_in_pixels};
}

std::vector<ScreenDisplay> randrDisplays(XcbConnection& connection) {
    xcb_connection_t* c = connection.get();
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(c, &xcb_randr_id);
    if (!extension || !extension->present) return {};
    const XcbReply<xcb_randr_query_version_reply_t> version(
        xcb_randr_query_version_reply(c, xcb_randr_query_version(c, 1, 3), nullptr));
    if (!version || (version->major_version == 1 && version->minor_version < 3)) return {};

    const XcbReply<xcb_randr_get_output_primary_reply_t> primary(
        xcb_randr_get_output_primary_reply(c, xcb_randr_get_output_primary(c, connection.root()), nullptr));
    const XcbReply<xcb_randr_get_screen_resources_current_reply_t> resources(xcb_randr_get_screen_resources_current_reply(
        c, xcb_randr_get_screen_resources_current(c, connection.root()), nullptr));
    if (!resources) return {};
    const xcb_randr_output_t* outputs = xcb_randr_get_screen_resources_current_outputs(resources.get());
    const int count = xcb_randr_get_screen_resources_current_outputs_length(resources.get());

    std::vector<ScreenDisplay> displays;
    for (int i = 0; i < count; ++i) {
        const XcbReply<xcb_randr_get_output_info_reply_t> output(xcb_randr_get_output_info_reply(
            c, xcb_randr_get_output_info(c, outputs[i], resources->config_timestamp), nullptr));
        if (!output || output->connection != XCB_RANDR_CONNECTION_CONNECTED || output->crtc == XCB_NONE) continue;
        const XcbReply<xcb_randr_get_crtc_info_reply_t> crtc(xcb_randr_get_crtc_info_reply(
            c, xcb_randr_get_crtc_info(c, output->crtc, resources->config_timestamp), nullptr));
        if (!crtc || crtc->width == 0 || crtc->height == 0) continue;
        ScreenDisplay display;
        display.id = outputs[i];
        display.name = QString::fromUtf8(reinterpret_cast<const char*>(xcb_randr_get_output_info_name(output.get())),
                                         xcb_randr_get_output_info_name_length(output.get()));
        display.frame = QRect(crtc->x, crtc->y, crtc->width, crtc->height);
        display.isMain = primary && primary->output == outputs[i];
        displays.push_back(display);
    }
    // Without a primary output the first one is the main display.
    if (!displays.empty() && std::none_of(displays.begin(), displays.end(), [](const auto& d) { return d.isMain; }))
        displays.front().isMain = true;
    return displays;
}

// Client windows bottom to top: the window manager's stacking list, or without one the root's
// children.
std::vector<xcb_window_t> stackedClients(XcbConnection& connection) {
    xcb_connection_t* c = connection.get();
    const xcb_atom_t stacking = connection.atom("_NET_CLIENT_LIST_STACKING");
    const XcbReply<xcb_get_property_reply_t> list(xcb_get_property_reply(
        c, xcb_get_property(c, 0, connection.root(), stacking, XCB_ATOM_WINDOW, 0, 65536), nullptr));
    if (list && list->type == XCB_ATOM_WINDOW && list->format == 32) {
        const auto* ids = static_cast<const xcb_window_t*>(xcb_get_property_value(list.get()));
        return {ids, ids + xcb_get_property_value_length(list.get()) / 4};
    }
    const XcbReply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, connection.root()), nullptr));
    if (!tree) return {};
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    return {children, children + xcb_query_tree_children_length(tree.get())};
}

} // namespace

XcbScreenGrabber::XcbScreenGrabber(OwnWindows& ownWindows, QString display)
    : ownWindows_(ownWindows), display_(std::move(display)) {}

std::vector<ScreenDisplay> XcbScreenGrabber::displays() {
    XcbConnection connection(display_);
    std::vector<ScreenDisplay> displays = randrDisplays(connection);
    if (displays.empty()) displays.push_back({connection.root(), QStringLiteral("screen"), rootFrame(connection), true});
    return displays;
}

QRect XcbScreenGrabber::screenFrame() {
    XcbConnection connection(display_);
    return rootFrame(connection);
}

std::vector<ScreenWindow> XcbScreenGrabber::windows() {
    XcbConnection connection(display_);
    xcb_connection_t* c = connection.get();
    std::vector<xcb_window_t> ids = stackedClients(connection);
    std::reverse(ids.begin(), ids.end()); // front to back

    std::vector<xcb_get_window_attributes_cookie_t> attributeCookies;
    std::vector<xcb_get_geometry_cookie_t> geometryCookies;
    std::vector<xcb_translate_coordinates_cookie_t> positionCookies;
    for (const xcb_window_t id : ids) {
        attributeCookies.push_back(xcb_get_window_attributes(c, id));
        geometryCookies.push_back(xcb_get_geometry(c, id));
        positionCookies.push_back(xcb_translate_coordinates(c, id, connection.root(), 0, 0));
    }
    const std::vector<XcbWindowFacts> facts = XcbWindowFacts::read(connection, ids);

    std::vector<ScreenWindow> windows;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const XcbReply<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(c, attributeCookies[i], nullptr));
        const XcbReply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, geometryCookies[i], nullptr));
        const XcbReply<xcb_translate_coordinates_reply_t> position(
            xcb_translate_coordinates_reply(c, positionCookies[i], nullptr));
        if (!attributes || !geometry || !position) continue;
        if (attributes->map_state != XCB_MAP_STATE_VIEWABLE || attributes->_class != XCB_WINDOW_CLASS_INPUT_OUTPUT ||
            attributes->override_redirect)
            continue;
        const XcbWindowFacts& fact = facts[i];
        if (!fact.describesClient() || ownWindows_.contains(ids[i])) continue;
        if (fact.type == XcbWindowFacts::Type::desktop || fact.type == XcbWindowFacts::Type::dock ||
            fact.type == XcbWindowFacts::Type::notification)
            continue;
        ScreenWindow window;
        window.id = ids[i];
        window.title = fact.title;
        window.appName = fact.appName();
        window.appID = fact.instance;
        window.pid = fact.pid;
        window.frame = QRect(position->dst_x, position->dst_y, geometry->width, geometry->height);
        window.opacity = fact.opacity;
        windows.push_back(window);
    }
    return windows;
}

std::unique_ptr<ScreenGrabStream> XcbScreenGrabber::open(const Request& request) {
    return std::make_unique<XcbGrabStream>(display_, request, ownWindows_);
}

} // namespace vistrel

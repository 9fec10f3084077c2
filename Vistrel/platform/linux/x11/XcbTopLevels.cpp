#include "Vistrel/platform/linux/x11/XcbTopLevels.h"

namespace vistrel {

namespace XcbTopLevels {

std::vector<Shown> shown(XcbConnection& connection, std::unordered_set<xcb_window_t>* present) {
    xcb_connection_t* c = connection.get();
    const XcbReply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, connection.root()), nullptr));
    if (!tree) return {};
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    const int count = xcb_query_tree_children_length(tree.get());

    std::vector<xcb_get_window_attributes_cookie_t> attributeCookies;
    std::vector<xcb_get_geometry_cookie_t> geometryCookies;
    for (int i = 0; i < count; ++i) {
        attributeCookies.push_back(xcb_get_window_attributes(c, children[i]));
        geometryCookies.push_back(xcb_get_geometry(c, children[i]));
    }
    std::vector<Shown> result;
    for (int i = 0; i < count; ++i) {
        const XcbReply<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(c, attributeCookies[std::size_t(i)], nullptr));
        const XcbReply<xcb_get_geometry_reply_t> geometry(
            xcb_get_geometry_reply(c, geometryCookies[std::size_t(i)], nullptr));
        if (!attributes || !geometry) continue;
        if (present) present->insert(children[i]);
        if (attributes->map_state != XCB_MAP_STATE_VIEWABLE || attributes->_class != XCB_WINDOW_CLASS_INPUT_OUTPUT)
            continue;
        const int border = geometry->border_width;
        result.push_back({children[i],
                          QRect(geometry->x, geometry->y, geometry->width + 2 * border, geometry->height + 2 * border),
                          border, attributes->override_redirect != 0, geometry->depth});
    }
    return result;
}

Client clientOf(XcbConnection& connection, xcb_window_t topLevel) {
    Client client{topLevel, XcbWindowFacts::read(connection, {topLevel}).front()};
    std::vector<xcb_window_t> level{topLevel};
    for (int depth = 0; depth < 2 && !client.facts.describesClient(); ++depth) {
        std::vector<xcb_window_t> children;
        for (const xcb_window_t parent : level) {
            const XcbReply<xcb_query_tree_reply_t> tree(
                xcb_query_tree_reply(connection.get(), xcb_query_tree(connection.get(), parent), nullptr));
            if (!tree) continue;
            const xcb_window_t* ids = xcb_query_tree_children(tree.get());
            children.insert(children.end(), ids, ids + xcb_query_tree_children_length(tree.get()));
        }
        const std::vector<XcbWindowFacts> facts = XcbWindowFacts::read(connection, children);
        for (std::size_t i = 0; i < children.size(); ++i)
            if (facts[i].describesClient()) {
                client = {children[i], facts[i]};
                break;
            }
        level = std::move(children);
    }
    return client;
}

} // namespace XcbTopLevels

} // namespace vistrel

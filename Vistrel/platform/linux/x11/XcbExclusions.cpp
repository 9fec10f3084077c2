#include "Vistrel/platform/linux/x11/XcbExclusions.h"

#include <unordered_set>

namespace vistrel {

XcbExclusions::XcbExclusions(XcbConnection& connection, OwnWindows& ownWindows, Rules rules)
    : connection_(connection), ownWindows_(ownWindows), rules_(std::move(rules)) {}

const XcbExclusions::TopLevel& XcbExclusions::topLevel(xcb_window_t window) {
    if (const auto found = known_.find(window); found != known_.end()) return found->second;
    TopLevel entry;
    entry.client = window;
    entry.facts = XcbWindowFacts::read(connection_, {window}).front();
    // A window manager's frame says nothing itself: its client sits one or two levels below.
    std::vector<xcb_window_t> level{window};
    for (int depth = 0; depth < 2 && !entry.facts.describesClient(); ++depth) {
        std::vector<xcb_window_t> children;
        for (const xcb_window_t parent : level) {
            const XcbReply<xcb_query_tree_reply_t> tree(
                xcb_query_tree_reply(connection_.get(), xcb_query_tree(connection_.get(), parent), nullptr));
            if (!tree) continue;
            const xcb_window_t* ids = xcb_query_tree_children(tree.get());
            children.insert(children.end(), ids, ids + xcb_query_tree_children_length(tree.get()));
        }
        const std::vector<XcbWindowFacts> facts = XcbWindowFacts::read(connection_, children);
        for (std::size_t i = 0; i < children.size(); ++i)
            if (facts[i].describesClient()) {
                entry.client = children[i];
                entry.facts = facts[i];
                break;
            }
        level = std::move(children);
    }
    return known_.emplace(window, std::move(entry)).first->second;
}

XcbExclusions::Exclusion XcbExclusions::exclusionOf(xcb_window_t window, const TopLevel& known) const {
    if (ownWindows_.contains(window) || ownWindows_.contains(known.client)) return Exclusion::ours;
    const XcbWindowFacts& facts = known.facts;
    if (rules_.hideDesktop && facts.type == XcbWindowFacts::Type::desktop) return Exclusion::desktop;
    if (rules_.hideNotifications && facts.type == XcbWindowFacts::Type::notification) return Exclusion::other;
    for (const QString& id : rules_.appIDs)
        if (!id.isEmpty() && (id == facts.instance || id == facts.className)) return Exclusion::other;
    return Exclusion::none;
}

XcbExclusions::Visible XcbExclusions::visibleExcluded() {
    if (!rules_.hideDesktop && !rules_.hideNotifications && rules_.appIDs.isEmpty() && ownWindows_.ids().empty())
        return {};
    xcb_connection_t* c = connection_.get();
    const XcbReply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, connection_.root()), nullptr));
    if (!tree) return {};
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    const int count = xcb_query_tree_children_length(tree.get());

    std::vector<xcb_get_window_attributes_cookie_t> attributeCookies;
    std::vector<xcb_get_geometry_cookie_t> geometryCookies;
    for (int i = 0; i < count; ++i) {
        attributeCookies.push_back(xcb_get_window_attributes(c, children[i]));
        geometryCookies.push_back(xcb_get_geometry(c, children[i]));
    }
    struct Shown {
        xcb_window_t window;
        QRect frame;
    };
    std::vector<Shown> shown; // bottom to top
    std::unordered_set<xcb_window_t> present;
    for (int i = 0; i < count; ++i) {
        const XcbReply<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(c, attributeCookies[std::size_t(i)], nullptr));
        const XcbReply<xcb_get_geometry_reply_t> geometry(
            xcb_get_geometry_reply(c, geometryCookies[std::size_t(i)], nullptr));
        if (!attributes || !geometry) continue;
        present.insert(children[i]);
        if (attributes->map_state != XCB_MAP_STATE_VIEWABLE || attributes->_class != XCB_WINDOW_CLASS_INPUT_OUTPUT)
            continue;
        const int border = geometry->border_width;
        shown.push_back({children[i], QRect(geometry->x, geometry->y, geometry->width + 2 * border,
                                            geometry->height + 2 * border)});
    }
    // Ids are reused once a window is gone: forget the ones that no longer exist.
    for (auto it = known_.begin(); it != known_.end();)
        it = present.count(it->first) ? std::next(it) : known_.erase(it);

    QRegion covered;
    Visible visible;
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        switch (exclusionOf(it->window, topLevel(it->window))) {
        case Exclusion::ours:
            visible.ours += QRegion(it->frame).subtracted(covered);
            break;
        case Exclusion::desktop:
            visible.desktop += QRegion(it->frame).subtracted(covered);
            visible.others += QRegion(it->frame).subtracted(covered);
            break;
        case Exclusion::other:
            visible.others += QRegion(it->frame).subtracted(covered);
            break;
        case Exclusion::none:
            break;
        }
        covered += it->frame;
    }
    return visible;
}

} // namespace vistrel

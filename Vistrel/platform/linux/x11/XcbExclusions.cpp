#include "Vistrel/platform/linux/x11/XcbExclusions.h"

#include "Vistrel/platform/linux/x11/XcbTopLevels.h"

#include <algorithm>
#include <unordered_set>

namespace vistrel {

XcbExclusions::XcbExclusions(XcbConnection& connection, OwnWindows& ownWindows, Rules rules)
    : connection_(connection), ownWindows_(ownWindows), rules_(std::move(rules)) {}

const XcbExclusions::TopLevel& XcbExclusions::topLevel(xcb_window_t window) {
    if (const auto found = known_.find(window); found != known_.end()) return found->second;
    XcbTopLevels::Client client = XcbTopLevels::clientOf(connection_, window);
    return known_.emplace(window, TopLevel{client.window, std::move(client.facts)}).first->second;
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
    return visible();
}

XcbExclusions::Visible XcbExclusions::visible() {
    std::unordered_set<xcb_window_t> present;
    const std::vector<XcbTopLevels::Shown> shown = XcbTopLevels::shown(connection_, &present); // bottom to top
    // Ids are reused once a window is gone: forget the ones that no longer exist.
    for (auto it = known_.begin(); it != known_.end();)
        it = present.count(it->first) ? std::next(it) : known_.erase(it);

    QRegion covered;
    Visible visible;
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        const TopLevel& known = topLevel(it->window);
        switch (exclusionOf(it->window, known)) {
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
            visible.stay.push_back(*it);
            if (QRegion part = QRegion(it->frame).subtracted(covered); !part.isEmpty())
                visible.kept.push_back({known.client, std::move(part)});
            break;
        }
        covered += it->frame;
    }
    std::reverse(visible.stay.begin(), visible.stay.end());
    return visible;
}

} // namespace vistrel

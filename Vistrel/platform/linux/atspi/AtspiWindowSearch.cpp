#include "Vistrel/platform/linux/atspi/AtspiWindowSearch.h"

#include "Vistrel/platform/linux/atspi/AtspiApplications.h"

#include <cmath>

#include <unistd.h>

namespace vistrel::atspi {

// How far a window's extents lie from the frame sought: the sum of the corners' distances.
int distance(const QRectF& extents, const QRect& frame) {
    return int(std::abs(extents.left() - frame.left()) + std::abs(extents.top() - frame.top()) +
               std::abs(extents.right() - frame.right()) + std::abs(extents.bottom() - frame.bottom()));
}

// Whether extents are those of the window with this frame: each covers most of the other (a
// window manager's frame or a client-side shadow around it are allowed for).
bool sameWindow(const QRectF& extents, const QRect& frame) {
    const QRectF overlap = extents.intersected(QRectF(frame));
    const double shared = overlap.width() * overlap.height();
    return shared >= 0.5 * extents.width() * extents.height() &&
           shared >= 0.5 * double(frame.width()) * frame.height();
}

// Calls `visit` on each top-level window of every application on the bus but this one, in the
// bus's order (or of the one process given only: other applications are never asked), until it
// answers true. Our own windows are never what a take's click or typing is named after: where the
// display server tells nothing of the stacking (Wayland), the bus's order would name a panel of
// ours, or the Hub that lies hidden at the point.
void eachWindow(std::optional<qint64> processID,
                const std::function<bool(GObjectPtr<AtspiAccessible>)>& visit) {
    AtspiApplications::each([&](GObjectPtr<AtspiAccessible> application, qint64 pid) {
        if (outOfTime()) return true;
        if (processID ? pid != *processID : pid == qint64(::getpid())) return false;
        GError* error = nullptr;
        const int windows = atspi_accessible_get_child_count(application.get(), &error);
        clear(error);
        for (int w = 0; w < windows && !outOfTime(); ++w) {
            GObjectPtr<AtspiAccessible> window(atspi_accessible_get_child_at_index(application.get(), w, &error));
            clear(error);
            if (window && visit(std::move(window))) return true;
        }
        return false;
    });
}

// The top-level window at the point of every application (or of the one process given only:
// other applications are never asked); with a frame, the one whose extents lie nearest it.
WindowFound windowAt(QPointF point, const Target& target) {
    WindowFound found;
    eachWindow(target.processID, [&](GObjectPtr<AtspiAccessible> candidate) {
        if (!contains(candidate.get(), point)) return false;
        if (!target.frame) {
            found.window = std::move(candidate);
            return true;
        }
        const std::optional<QRectF> extents = frameOf(candidate.get());
        // A window that covers little of the one on top at the press is another: the one on top
        // has closed since (a dialog's button let go), and its parent is never named instead.
        if (!extents || !sameWindow(*extents, *target.frame)) {
            if (extents)
                qCDebug(lookUpLog, "(%.0f, %.0f): a window at (%.0f, %.0f) %.0fx%.0f is not the one on top", point.x(),
                        point.y(), extents->x(), extents->y(), extents->width(), extents->height());
            return false;
        }
        const int away = distance(*extents, *target.frame);
        if (!found.window || away < found.distance) {
            found.distance = away;
            found.window = std::move(candidate);
        }
        return false;
    });
    return found;
}

// The deepest element at the point below `current`. A drop-down is not walked into: the list it
// opens as the button goes down may already lie over the point, yet the press was on the box.
GObjectPtr<AtspiAccessible> deepestFrom(GObjectPtr<AtspiAccessible> current, QPointF point) {
    GError* error = nullptr;
    for (int depth = 0; depth < 64 && !outOfTime(); ++depth) {
        if (depth > 0 && roleOfAccessible(current.get()) == ATSPI_ROLE_COMBO_BOX &&
            !hasState(current.get(), ATSPI_STATE_EDITABLE))
            break;
        AtspiComponent* component = atspi_accessible_get_component_iface(current.get());
        if (!component) break;
        GObjectPtr<AtspiAccessible> child(atspi_component_get_accessible_at_point(
            component, int(point.x()), int(point.y()), ATSPI_COORD_TYPE_SCREEN, &error));
        if (error && lookUpEnds) walkCutShort = true;
        clear(error);
        g_object_unref(component);
        if (!child || child.get() == current.get()) break;
        current = std::move(child);
    }
    return current;
}

// The deepest element at the point, walking down from the top-level windows of every application
// (or of the one process given only: other applications are never asked).
GObjectPtr<AtspiAccessible> deepestAt(QPointF point, const Target& target) {
    WindowFound found = windowAt(point, target);
    if (!found.window) return {};
    return deepestFrom(std::move(found.window), point);
}

// The top-level window that has the keyboard, across every application.
GObjectPtr<AtspiAccessible> activeWindow() {
    GObjectPtr<AtspiAccessible> active;
    eachWindow(std::nullopt, [&](GObjectPtr<AtspiAccessible> window) {
        if (!hasState(window.get(), ATSPI_STATE_ACTIVE)) return false;
        active = std::move(window);
        return true;
    });
    return active;
}

// The innermost element below `root` that has the keyboard, asked of its application in one call
// (its Collection interface walks its own tree): a walk through a browser's tree costs a call a
// node, hundreds of them, which a busy desktop answers in seconds. An empty answer where nothing
// below has it; none where the application has no such interface or gives no answer.
std::optional<GObjectPtr<AtspiAccessible>> innermostFocused(AtspiAccessible* root) {
    AtspiCollection* collection = atspi_accessible_get_collection_iface(root);
    if (!collection) return std::nullopt;
    GObjectPtr<AtspiStateSet> states(atspi_state_set_new(nullptr));
    atspi_state_set_add(states.get(), ATSPI_STATE_FOCUSED);
    GObjectPtr<AtspiMatchRule> rule(atspi_match_rule_new(states.get(), ATSPI_Collection_MATCH_ALL, nullptr,
                                                         ATSPI_Collection_MATCH_NONE, nullptr, ATSPI_Collection_MATCH_NONE,
                                                         nullptr, ATSPI_Collection_MATCH_NONE, FALSE));
    GError* error = nullptr;
    GArray* matches =
        atspi_collection_get_matches(collection, rule.get(), ATSPI_Collection_SORT_ORDER_CANONICAL, 0, TRUE, &error);
    const bool answered = !error;
    clear(error);
    g_object_unref(collection);
    if (!matches) return answered ? std::optional(GObjectPtr<AtspiAccessible>()) : std::nullopt;
    // In the tree's order an element comes before what lies inside it: the last is the innermost
    // (a browser marks the page focused as well as the field in it). The root may be among them.
    GObjectPtr<AtspiAccessible> innermost;
    for (guint i = 0; i < matches->len; ++i) {
        GObjectPtr<AtspiAccessible> match(g_array_index(matches, AtspiAccessible*, i));
        if (match && match.get() != root && hasState(match.get(), ATSPI_STATE_SHOWING)) innermost = std::move(match);
    }
    g_array_free(matches, TRUE);
    return innermost;
}

// Depth first through showing elements only; `budget` bounds the calls a deep tree (a browser's)
// would otherwise take.
GObjectPtr<AtspiAccessible> focusedWithin(AtspiAccessible* root, int& budget) {
    if (std::optional<GObjectPtr<AtspiAccessible>> asked = innermostFocused(root)) return std::move(*asked);
    GError* error = nullptr;
    const int children = atspi_accessible_get_child_count(root, &error);
    clear(error);
    for (int c = 0; c < children && budget > 0 && !outOfTime(); ++c) {
        --budget;
        GObjectPtr<AtspiAccessible> child(atspi_accessible_get_child_at_index(root, c, &error));
        clear(error);
        if (!child) continue;
        ++callsAsked;
        GObjectPtr<AtspiStateSet> states(atspi_accessible_get_state_set(child.get()));
        if (!states || !atspi_state_set_contains(states.get(), ATSPI_STATE_SHOWING)) continue;
        if (atspi_state_set_contains(states.get(), ATSPI_STATE_FOCUSED)) return child;
        if (GObjectPtr<AtspiAccessible> found = focusedWithin(child.get(), budget)) return found;
    }
    return {};
}

// Calls `visit` on each showing child of `root` in order until it answers true, each child
// fetched counting against `budget` (shared by a whole walk, which `visit` may continue below the
// child) and none once the look-up's time has run out.
void eachShowingChild(AtspiAccessible* root, int& budget, const std::function<bool(GObjectPtr<AtspiAccessible>)>& visit) {
    GError* error = nullptr;
    const int children = atspi_accessible_get_child_count(root, &error);
    clear(error);
    for (int c = 0; c < children && budget > 0 && !outOfTime(); ++c) {
        --budget;
        GObjectPtr<AtspiAccessible> child(atspi_accessible_get_child_at_index(root, c, &error));
        clear(error);
        if (!child || !hasState(child.get(), ATSPI_STATE_SHOWING)) continue;
        if (visit(std::move(child))) return;
    }
}

// The deepest showing element below `root` whose extents hold the point, depth first.
GObjectPtr<AtspiAccessible> holdingWithin(AtspiAccessible* root, QPointF point, int& budget) {
    GObjectPtr<AtspiAccessible> found;
    eachShowingChild(root, budget, [&](GObjectPtr<AtspiAccessible> child) {
        found = contains(child.get(), point) ? deepestFrom(std::move(child), point)
                                             : holdingWithin(child.get(), point, budget);
        return bool(found);
    });
    return found;
}

} // namespace vistrel::atspi

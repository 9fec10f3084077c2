#include "Vistrel/platform/linux/atspi/AtspiElementLocator.h"

#include "Vistrel/platform/linux/atspi/AtspiApplications.h"
#include "Vistrel/platform/linux/atspi/AtspiSession.h"

#include <QLineF>
#include <QLoggingCategory>
#include <QStringList>

#include <algorithm>

#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <span>

#include <atspi/atspi.h>
#include <unistd.h>

namespace vistrel {

namespace {

template <typename T> using GObjectPtr = AtspiSession::Ref<T>;

// The rests' waits for the bus, beside the monitor's lines of the same category.
Q_LOGGING_CATEGORY(lookUpLog, "vistrel.lookups", QtWarningMsg)

// When the look-up running on this thread must end (none: never). The walks below stop between
// calls once it has passed and the look-up answers nothing: the bus answers one call at a time,
// and an application too busy to answer would otherwise hold it from every other look-up.
thread_local std::optional<std::chrono::steady_clock::time_point> lookUpEnds;
// Set when a step of that look-up's walk down to the point got no answer (its application let the
// call time out): the walk stopped at an ancestor, which the look-up must not give for the element.
thread_local bool walkCutShort = false;

// While set, the look-up running on this thread ends between its calls once it is no longer wanted.
thread_local const std::function<bool()>* stillWanted = nullptr;

// The calls the look-up running on this thread has asked of libatspi (some it may answer from its
// cache): what a busy application has to answer for it.
thread_local int callsAsked = 0;

bool outOfTime() {
    return walkCutShort || (lookUpEnds && std::chrono::steady_clock::now() > *lookUpEnds) ||
           (stillWanted && !(*stillWanted)());
}

// Gives the look-up in this scope its time, and logs the calls it asked as `what` at `point`.
struct LookUpTime {
    LookUpTime(int milliseconds, const char* what, QPointF point) : what_(what), point_(point) {
        lookUpEnds = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
        walkCutShort = false;
        callsAsked = 0;
    }
    ~LookUpTime() {
        qCDebug(lookUpLog, "%s at (%.0f, %.0f): %d calls", what_, point_.x(), point_.y(), callsAsked);
        lookUpEnds.reset();
        walkCutShort = false;
    }
    LookUpTime(const LookUpTime&) = delete;
    LookUpTime& operator=(const LookUpTime&) = delete;

private:
    const char* what_;
    QPointF point_;
};

std::optional<QString> text(gchar* value) {
    std::optional<QString> result;
    if (value && *value) result = QString::fromUtf8(value);
    g_free(value);
    return result;
}

// Follows every call that may ask the application.
void clear(GError*& error) {
    ++callsAsked;
    if (error) g_error_free(error);
    error = nullptr;
}

// A call of the look-up that got no answer leaves what it read incomplete: the look-up answers
// nothing, and is tried again, rather than something that call would have told apart.
void clearNotingUnanswered(GError*& error) {
    if (error && lookUpEnds) walkCutShort = true;
    clear(error);
}

// The element's name. A call its application let time out is asked again while the look-up has
// time, as a busy application answers the next one often enough: a control read without its name
// would be named after its role alone ("Toggle the checkbox"). Still unanswered, the look-up is
// cut short and tried again as a whole.
std::optional<QString> nameOf(AtspiAccessible* accessible) {
    constexpr int kNameCalls = 3;
    for (int call = 1;; ++call) {
        GError* error = nullptr;
        const auto begun = std::chrono::steady_clock::now();
        gchar* value = atspi_accessible_get_name(accessible, &error);
        // A property call that got no reply gives an empty name and, unlike other calls, no
        // error: it is told from an empty name by having lasted the whole time-out.
        const bool unanswered =
            error || ((!value || !*value) &&
                      std::chrono::steady_clock::now() - begun >= std::chrono::milliseconds(AtspiSession::kTimeoutMs));
        std::optional<QString> name = text(value);
        clear(error);
        if (!unanswered) return name;
        if (call == kNameCalls || outOfTime()) break;
    }
    if (lookUpEnds) walkCutShort = true;
    return std::nullopt;
}

bool contains(AtspiAccessible* accessible, QPointF point) {
    GError* error = nullptr;
    AtspiComponent* component = atspi_accessible_get_component_iface(accessible);
    if (!component) return false;
    const bool inside =
        atspi_component_contains(component, int(point.x()), int(point.y()), ATSPI_COORD_TYPE_SCREEN, &error);
    clear(error);
    g_object_unref(component);
    return inside;
}

// Where to look for the element at a point: one process's windows only, and among them the one
// whose extents lie nearest `frame` (the window the display server shows there).
struct Target {
    std::optional<qint64> processID;
    std::optional<QRect> frame;
    bool popup = false;
};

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

// Extents this near a pop-up's frame are the pop-up's own.
constexpr int kSameFrameDistance = 8;

std::optional<QRectF> frameOf(AtspiAccessible* accessible) {
    std::optional<QRectF> frame;
    AtspiComponent* component = atspi_accessible_get_component_iface(accessible);
    if (!component) return frame;
    GError* error = nullptr;
    if (AtspiRect* extents = atspi_component_get_extents(component, ATSPI_COORD_TYPE_SCREEN, &error)) {
        if (extents->width > 0 && extents->height > 0)
            frame = QRectF(extents->x, extents->y, extents->width, extents->height);
        g_free(extents);
    }
    clear(error);
    g_object_unref(component);
    return frame;
}

bool hasState(AtspiAccessible* accessible, AtspiStateType state) {
    ++callsAsked;
    GObjectPtr<AtspiStateSet> states(atspi_accessible_get_state_set(accessible));
    return states && atspi_state_set_contains(states.get(), state);
}

struct WindowFound {
    GObjectPtr<AtspiAccessible> window;
    int distance = std::numeric_limits<int>::max();
};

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

AtspiRole roleOfAccessible(AtspiAccessible* accessible) {
    GError* error = nullptr;
    const AtspiRole role = atspi_accessible_get_role(accessible, &error);
    clear(error);
    return role;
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
GObjectPtr<AtspiAccessible> deepestAt(QPointF point, const Target& target = {}) {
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

// The entry of the list holding `entry` whose extents span the point's height and lie across
// the open list (`list`, its frame on screen): a control of the page beside it is no entry.
GObjectPtr<AtspiAccessible> entryOnRow(AtspiAccessible* entry, QPointF point, const QRect& listFrame) {
    GError* error = nullptr;
    GObjectPtr<AtspiAccessible> list(atspi_accessible_get_parent(entry, &error));
    clear(error);
    if (!list) return {};
    const int entries = atspi_accessible_get_child_count(list.get(), &error);
    clear(error);
    for (int e = 0; e < std::min(entries, AtspiElementLocator::kFocusSearchNodes) && !outOfTime(); ++e) {
        GObjectPtr<AtspiAccessible> candidate(atspi_accessible_get_child_at_index(list.get(), e, &error));
        clear(error);
        if (!candidate || !hasState(candidate.get(), ATSPI_STATE_SHOWING)) continue;
        const std::optional<QRectF> extents = frameOf(candidate.get());
        if (extents && extents->height() > 0 && point.y() >= extents->top() &&
            point.y() < extents->bottom() && extents->left() < listFrame.right() &&
            extents->right() > listFrame.left())
            return candidate;
    }
    return {};
}

bool isEntryRole(AtspiRole role) {
    switch (role) {
    case ATSPI_ROLE_MENU_ITEM:
    case ATSPI_ROLE_CHECK_MENU_ITEM:
    case ATSPI_ROLE_RADIO_MENU_ITEM:
    case ATSPI_ROLE_LIST_ITEM:
        return true;
    default:
        return false;
    }
}

bool isEntry(AtspiAccessible* accessible) {
    return isEntryRole(roleOfAccessible(accessible));
}

// An entry of a list, or what lies inside one (its text).
bool inEntry(AtspiAccessible* accessible) {
    if (isEntry(accessible)) return true;
    GError* error = nullptr;
    GObjectPtr<AtspiAccessible> parent(atspi_accessible_get_parent(accessible, &error));
    clear(error);
    return parent && isEntry(parent.get());
}

// The first entry of a list, or of a drop-down's list (a child of the box, or of a list inside it).
GObjectPtr<AtspiAccessible> firstEntryOf(AtspiAccessible* dropdown) {
    const AtspiRole role = roleOfAccessible(dropdown);
    if (role != ATSPI_ROLE_COMBO_BOX && role != ATSPI_ROLE_MENU && role != ATSPI_ROLE_LIST &&
        role != ATSPI_ROLE_LIST_BOX)
        return {};
    GError* error = nullptr;
    const int children = std::min(atspi_accessible_get_child_count(dropdown, &error), 4);
    clear(error);
    for (int c = 0; c < children; ++c) {
        GObjectPtr<AtspiAccessible> child(atspi_accessible_get_child_at_index(dropdown, c, &error));
        clear(error);
        if (!child) continue;
        if (isEntry(child.get())) return child;
        GObjectPtr<AtspiAccessible> first(atspi_accessible_get_child_at_index(child.get(), 0, &error));
        clear(error);
        if (first && isEntry(first.get())) return first;
    }
    return {};
}

struct PopupElement {
    GObjectPtr<AtspiAccessible> element;
    // The list has closed since the press: `element` is the drop-down that has the keyboard,
    // and its name is the entry chosen.
    bool chosenOfDropdown = false;
};

// In a pop-up (a dropdown's open list, a menu) that the application does not list among its
// windows: the list has the keyboard, or belongs to the control that has it. `listOpen`: read
// while the list is known to show (the pointer rests on it), so a drop-down that has the keyboard
// holds the list, not the entry already chosen.
PopupElement popupElementAt(QPointF point, qint64 processID, const QRect& listFrame, bool listOpen) {
    PopupElement found;
    GObjectPtr<AtspiAccessible>& element = found.element;
    eachWindow(processID, [&](GObjectPtr<AtspiAccessible> window) {
        int budget = AtspiElementLocator::kFocusSearchNodes;
        GObjectPtr<AtspiAccessible> focused = focusedWithin(window.get(), budget);
        if (!focused) return false;
        // The innermost element that has the keyboard: a browser marks the page focused too.
        for (int depth = 0; depth < 16 && !outOfTime(); ++depth) {
            GObjectPtr<AtspiAccessible> inner = focusedWithin(focused.get(), budget);
            if (!inner) break;
            focused = std::move(inner);
        }
        // The list closed as the entry was let go, before this look-up: the drop-down shows the
        // entry chosen, and nothing around it stands in for that entry.
        if (!listOpen && roleOfAccessible(focused.get()) == ATSPI_ROLE_COMBO_BOX && !contains(focused.get(), point)) {
            element = std::move(focused);
            found.chosenOfDropdown = true;
            return true;
        }
        if (contains(focused.get(), point)) {
            element = deepestFrom(std::move(focused), point);
            return true;
        }
        budget = AtspiElementLocator::kFocusSearchNodes;
        element = holdingWithin(focused.get(), point, budget);
        if (element) return true;
        // An entry of the list has the keyboard (a browser's open <select>): the entry chosen is
        // its neighbour on the point's row, as the list draws every entry the list's width
        // while their extents may cover their text only. A drop-down that keeps the keyboard
        // while its list shows holds the list, whose first entry stands for the rest.
        GObjectPtr<AtspiAccessible> entry = isEntry(focused.get()) ? std::move(focused) : firstEntryOf(focused.get());
        if (entry) element = entryOnRow(entry.get(), point, listFrame);
        return bool(element);
    });
    return found;
}

// The name of the element labelling this one (a form's "Plan" beside its dropdown). Where its
// application did not answer, the look-up is cut short: the name it would fall back to may be
// the very entry or text the label was to tell apart.
std::optional<QString> labelledBy(AtspiAccessible* accessible) {
    GError* error = nullptr;
    GArray* relations = atspi_accessible_get_relation_set(accessible, &error);
    clearNotingUnanswered(error);
    if (!relations) return std::nullopt;
    std::optional<QString> label;
    for (guint i = 0; i < relations->len; ++i) {
        AtspiRelation* relation = g_array_index(relations, AtspiRelation*, i);
        if (!label && atspi_relation_get_relation_type(relation) == ATSPI_RELATION_LABELLED_BY &&
            atspi_relation_get_n_targets(relation) > 0) {
            GObjectPtr<AtspiAccessible> target(atspi_relation_get_target(relation, 0));
            if (target) label = nameOf(target.get());
        }
        g_object_unref(relation);
    }
    g_array_free(relations, TRUE);
    return label;
}

// The text of the first label below the element, at most two levels down: a button or a check
// box that gives no name of its own shows it there.
std::optional<QString> labelWithin(AtspiAccessible* accessible, int depth = 2) {
    GError* error = nullptr;
    const int children = atspi_accessible_get_child_count(accessible, &error);
    clear(error);
    for (int c = 0; c < children && !outOfTime(); ++c) {
        GObjectPtr<AtspiAccessible> child(atspi_accessible_get_child_at_index(accessible, c, &error));
        clear(error);
        if (!child) continue;
        if (roleOfAccessible(child.get()) == ATSPI_ROLE_LABEL) {
            if (std::optional<QString> name = nameOf(child.get()); name && !name->trimmed().isEmpty()) return name;
        } else if (depth > 1) {
            if (std::optional<QString> name = labelWithin(child.get(), depth - 1)) return name;
        }
    }
    return std::nullopt;
}

// The label nearest before the element on its row, among its parent's children (a form's
// "Server address" beside a field that names nothing), for a field with no name of its own.
std::optional<QString> rowLabel(AtspiAccessible* accessible, const QRectF& frame) {
    GError* error = nullptr;
    GObjectPtr<AtspiAccessible> parent(atspi_accessible_get_parent(accessible, &error));
    clear(error);
    if (!parent) return std::nullopt;
    const int children = std::min(atspi_accessible_get_child_count(parent.get(), &error), 64);
    clear(error);
    std::optional<QString> label;
    double nearest = std::numeric_limits<double>::max();
    for (int c = 0; c < children; ++c) {
        GObjectPtr<AtspiAccessible> child(atspi_accessible_get_child_at_index(parent.get(), c, &error));
        clear(error);
        if (!child || roleOfAccessible(child.get()) != ATSPI_ROLE_LABEL) continue;
        const std::optional<QRectF> extents = frameOf(child.get());
        if (!extents || extents->bottom() <= frame.top() || extents->top() >= frame.bottom() ||
            extents->left() >= frame.left())
            continue;
        const double away = frame.left() - extents->right();
        if (away >= nearest) continue;
        std::optional<QString> name = text(atspi_accessible_get_name(child.get(), &error));
        clear(error);
        if (!name || name->trimmed().isEmpty()) continue;
        nearest = away;
        label = name->trimmed();
    }
    return label;
}

// The caret's box on screen; a caret after the last character takes that character's right edge.
std::optional<QRectF> caretOf(AtspiAccessible* accessible) {
    AtspiText* text = atspi_accessible_get_text_iface(accessible);
    if (!text) return std::nullopt;
    GError* error = nullptr;
    std::optional<QRectF> caret;
    const int offset = atspi_text_get_caret_offset(text, &error);
    clear(error);
    const auto extentsAt = [&](int at) -> std::optional<QRectF> {
        std::optional<QRectF> box;
        if (AtspiRect* r = atspi_text_get_character_extents(text, at, ATSPI_COORD_TYPE_SCREEN, &error)) {
            if (r->height > 0) box = QRectF(r->x, r->y, std::max(1, r->width), r->height);
            g_free(r);
        }
        clear(error);
        return box;
    };
    if (offset >= 0) {
        caret = extentsAt(offset);
        if (!caret && offset > 0) {
            if (const std::optional<QRectF> before = extentsAt(offset - 1))
                caret = QRectF(before->right(), before->top(), 1, before->height());
        }
    }
    g_object_unref(text);
    return caret;
}

QString roleOf(AtspiAccessible* accessible) {
    GError* error = nullptr;
    const AtspiRole role = atspi_accessible_get_role(accessible, &error);
    clear(error);
    return AtspiElementLocator::roleWord(int(role));
}

std::optional<QString> applicationName(AtspiAccessible* accessible) {
    GError* error = nullptr;
    std::optional<QString> name;
    if (GObjectPtr<AtspiAccessible> application{atspi_accessible_get_application(accessible, &error)})
        name = text(atspi_accessible_get_name(application.get(), &error));
    clear(error);
    return name;
}

// The name of the entry selected in a list, through its Selection interface; none without one.
std::optional<QString> selectedName(AtspiAccessible* list) {
    AtspiSelection* selection = atspi_accessible_get_selection_iface(list);
    if (!selection) return std::nullopt;
    GError* error = nullptr;
    std::optional<QString> name;
    // A list with nothing selected may answer with an error: only its entry's name counts.
    if (GObjectPtr<AtspiAccessible> selected{atspi_selection_get_selected_child(selection, 0, &error)}) {
        clear(error);
        name = text(atspi_accessible_get_name(selected.get(), &error));
        clearNotingUnanswered(error);
    }
    clear(error);
    g_object_unref(selection);
    return name;
}

// The name of the entry of a list marked selected, among its first kFocusSearchNodes.
std::optional<QString> selectedEntryName(AtspiAccessible* list) {
    GError* error = nullptr;
    const int entries = std::min(atspi_accessible_get_child_count(list, &error), AtspiElementLocator::kFocusSearchNodes);
    clearNotingUnanswered(error);
    for (int e = 0; e < entries && !outOfTime(); ++e) {
        GObjectPtr<AtspiAccessible> entry(atspi_accessible_get_child_at_index(list, e, &error));
        clearNotingUnanswered(error);
        if (!entry || !isEntry(entry.get()) || !hasState(entry.get(), ATSPI_STATE_SELECTED)) continue;
        std::optional<QString> name = text(atspi_accessible_get_name(entry.get(), &error));
        clearNotingUnanswered(error);
        return name;
    }
    return std::nullopt;
}

// The entry a drop-down's list has selected: the one its list (or the box itself) selects, or
// that its list marks selected (a browser's <select>); none where neither tells.
std::optional<QString> selectedEntryOf(AtspiAccessible* dropdown) {
    if (std::optional<QString> name = selectedName(dropdown)) return name;
    GError* error = nullptr;
    const int children = std::min(atspi_accessible_get_child_count(dropdown, &error), 4);
    clearNotingUnanswered(error);
    for (int c = 0; c < children && !outOfTime(); ++c) {
        GObjectPtr<AtspiAccessible> list(atspi_accessible_get_child_at_index(dropdown, c, &error));
        clearNotingUnanswered(error);
        if (!list) continue;
        if (std::optional<QString> name = selectedName(list.get())) return name;
        if (std::optional<QString> name = selectedEntryName(list.get())) return name;
    }
    return std::nullopt;
}

// The entry a drop-down shows as chosen: the one its list has selected, else the box's name,
// which toolkits without a list to read give the entry chosen; none where that name is only the
// box's label, related to it or beside it on its row (a browser's <select> whose list could not
// be read in time): an entry never takes its box's name.
std::optional<QString> chosenEntry(AtspiAccessible* dropdown) {
    if (std::optional<QString> name = selectedEntryOf(dropdown)) return name;
    GError* error = nullptr;
    std::optional<QString> name = text(atspi_accessible_get_name(dropdown, &error));
    clearNotingUnanswered(error);
    if (!name || outOfTime()) return std::nullopt;
    if (name == labelledBy(dropdown)) return std::nullopt;
    const std::optional<QRectF> frame = frameOf(dropdown);
    if (!frame || outOfTime() || name->trimmed() == rowLabel(dropdown, *frame)) return std::nullopt;
    return name;
}

// A dropdown that takes no typing is a pop-up button, and the entries of its open list are menu
// items, as the guide's menu paths read them ("Choose Team from Plan").
QString dropdownRole(AtspiAccessible* accessible, const QString& role) {
    if (role == QLatin1String("AXComboBox"))
        return hasState(accessible, ATSPI_STATE_EDITABLE) ? role : QStringLiteral("AXPopUpButton");
    if (role != QLatin1String("AXRow") && role != QLatin1String("AXMenuItem")) return role;
    GError* error = nullptr;
    GObjectPtr<AtspiAccessible> ancestor(atspi_accessible_get_parent(accessible, &error));
    clear(error);
    for (int depth = 0; depth < 4 && ancestor; ++depth) {
        const AtspiRole ancestorRole = atspi_accessible_get_role(ancestor.get(), &error);
        clear(error);
        if (ancestorRole == ATSPI_ROLE_COMBO_BOX) return QStringLiteral("AXMenuItem");
        GObjectPtr<AtspiAccessible> parent(atspi_accessible_get_parent(ancestor.get(), &error));
        clear(error);
        ancestor = std::move(parent);
    }
    return role;
}

// The element named as a press on it is: its role word (`role`, the "AX…" word of `atspiRole`
// as `dropdownRole` gives it), frame and label; no application.
ElementLocator::Element named(AtspiAccessible* accessible, AtspiRole atspiRole, const QString& role) {
    using Element = ElementLocator::Element;
    GError* error = nullptr;
    Element result;
    result.role = role;
    if (atspiRole == ATSPI_ROLE_PASSWORD_TEXT) result.subrole = QStringLiteral("AXSecureTextField");
    result.frame = frameOf(accessible);
    // A dropdown's own name is its choice, a field's may be its text: the label the toolkit
    // relates to them, else the one beside them on their row, says which setting they are.
    const bool namedByLabel = role == QLatin1String("AXPopUpButton") ||
                              role == QLatin1String("AXTextField") || role == QLatin1String("AXTextArea") ||
                              role == QLatin1String("AXComboBox");
    if (namedByLabel) result.label = labelledBy(accessible);
    const bool dropdown = role == QLatin1String("AXPopUpButton");
    if (!result.label && dropdown && result.frame) result.label = rowLabel(accessible, *result.frame);
    if (!result.label) {
        result.label = nameOf(accessible);
        // A drop-down's own name that is its current entry (a GTK combo box's) says what it
        // shows, not which setting it is: it is read as one with no name.
        if (dropdown && result.label && result.label == selectedEntryOf(accessible)) result.label.reset();
    }
    if (!result.label && namedByLabel && !dropdown && result.frame) result.label = rowLabel(accessible, *result.frame);
    if (!result.label) {
        result.label = text(atspi_accessible_get_description(accessible, &error));
        clear(error);
    }
    if (!result.label && (role == QLatin1String("AXStaticText") || role == QLatin1String("AXLink"))) {
        if (AtspiText* value = atspi_accessible_get_text_iface(accessible)) {
            result.label = text(atspi_text_get_text(value, 0, -1, &error));
            clear(error);
            g_object_unref(value);
        }
    }
    return result;
}

// The roles a window's controls have: what a press names.
constexpr AtspiRole kControlRoles[] = {
    ATSPI_ROLE_PUSH_BUTTON, ATSPI_ROLE_TOGGLE_BUTTON,   ATSPI_ROLE_CHECK_BOX,       ATSPI_ROLE_RADIO_BUTTON,
    ATSPI_ROLE_LINK,        ATSPI_ROLE_ENTRY,           ATSPI_ROLE_PASSWORD_TEXT,   ATSPI_ROLE_TEXT,
    ATSPI_ROLE_COMBO_BOX,   ATSPI_ROLE_LIST_ITEM,       ATSPI_ROLE_MENU_ITEM,       ATSPI_ROLE_CHECK_MENU_ITEM,
    ATSPI_ROLE_RADIO_MENU_ITEM, ATSPI_ROLE_PAGE_TAB,
};

bool isControlRole(AtspiRole role) {
    return std::find(std::begin(kControlRoles), std::end(kControlRoles), role) != std::end(kControlRoles);
}

// Whether the entry lies in a drop-down's list: its list may be open at the read (the entries
// over the window's other controls) and not at a press, and a choice is named by the press on
// the open list, never by what lay there before.
bool inDropdownList(AtspiAccessible* entry) {
    GError* error = nullptr;
    GObjectPtr<AtspiAccessible> ancestor(atspi_accessible_get_parent(entry, &error));
    clear(error);
    for (int depth = 0; depth < 3 && ancestor; ++depth) {
        if (roleOfAccessible(ancestor.get()) == ATSPI_ROLE_COMBO_BOX) return true;
        GObjectPtr<AtspiAccessible> parent(atspi_accessible_get_parent(ancestor.get(), &error));
        clear(error);
        ancestor = std::move(parent);
    }
    return false;
}

// The control named as a press on it is, where it shows a label and a frame; none for an entry
// of a drop-down's list.
std::optional<ElementLocator::Element> controlNamed(AtspiAccessible* accessible, AtspiRole atspiRole) {
    if (isEntryRole(atspiRole) && inDropdownList(accessible)) return std::nullopt;
    ElementLocator::Element control =
        named(accessible, atspiRole, dropdownRole(accessible, AtspiElementLocator::roleWord(int(atspiRole))));
    // A button or a check box that gives no name of its own shows it in a label inside.
    if ((!control.label || control.label->trimmed().isEmpty()) &&
        (control.role == QLatin1String("AXButton") || control.role == QLatin1String("AXCheckBox")))
        control.label = labelWithin(accessible);
    if (!control.frame || !control.label || control.label->trimmed().isEmpty()) return std::nullopt;
    return control;
}

// The showing elements below `root` that have one of `roles`, at most `count`, asked of its
// application in one call (its Collection interface walks its own tree; a walk from here costs a
// call a node, hundreds in a browser). None where it has no such interface, or gives no answer
// (then `unanswered` is set); `what` names them in the log.
std::optional<std::vector<GObjectPtr<AtspiAccessible>>> showingWithRoles(AtspiAccessible* root,
                                                                         std::span<const AtspiRole> roles, int count,
                                                                         const char* what, bool& unanswered) {
    unanswered = false;
    AtspiCollection* collection = atspi_accessible_get_collection_iface(root);
    if (!collection) return std::nullopt;
    GObjectPtr<AtspiStateSet> states(atspi_state_set_new(nullptr));
    atspi_state_set_add(states.get(), ATSPI_STATE_SHOWING);
    GArray* roleSet = g_array_new(FALSE, FALSE, sizeof(AtspiRole));
    for (const AtspiRole role : roles)
        g_array_append_val(roleSet, role);
    GObjectPtr<AtspiMatchRule> rule(atspi_match_rule_new(states.get(), ATSPI_Collection_MATCH_ALL, nullptr,
                                                         ATSPI_Collection_MATCH_NONE, roleSet, ATSPI_Collection_MATCH_ANY,
                                                         nullptr, ATSPI_Collection_MATCH_NONE, FALSE));
    g_array_free(roleSet, TRUE);
    GError* error = nullptr;
    const auto begun = std::chrono::steady_clock::now();
    GArray* matches =
        atspi_collection_get_matches(collection, rule.get(), ATSPI_Collection_SORT_ORDER_CANONICAL, count, TRUE, &error);
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
    if (error)
        qCDebug(lookUpLog, "%s could not be asked at once (%.3f s): %s", what, took, error->message);
    else
        qCDebug(lookUpLog, "%s asked at once: %u in %.3f s", what, matches ? matches->len : 0u, took);
    unanswered = error != nullptr;
    clear(error);
    g_object_unref(collection);
    std::vector<GObjectPtr<AtspiAccessible>> found;
    if (matches) {
        for (guint i = 0; i < matches->len; ++i)
            if (AtspiAccessible* match = g_array_index(matches, AtspiAccessible*, i)) found.emplace_back(match);
        g_array_free(matches, TRUE);
    }
    if (unanswered) return std::nullopt;
    return found;
}

// The showing controls below `window`, in one call: at most `limit` and one more, which says there
// are more. None where the application cannot be asked so.
std::optional<std::vector<GObjectPtr<AtspiAccessible>>> controlsAsked(AtspiAccessible* window, int limit) {
    bool unanswered = false;
    return showingWithRoles(window, kControlRoles, limit + 1, "the window's controls", unanswered);
}

// The document a window holds (a browser's page), asked of its application in one call: the
// window's own bars and menus are no page's controls, and the browser is asked to walk only the
// page. Else the window itself; an unanswered call cuts the look-up short.
GObjectPtr<AtspiAccessible> documentOf(GObjectPtr<AtspiAccessible> window) {
    constexpr AtspiRole kDocumentRoles[] = {ATSPI_ROLE_DOCUMENT_WEB, ATSPI_ROLE_DOCUMENT_FRAME};
    bool unanswered = false;
    std::optional<std::vector<GObjectPtr<AtspiAccessible>>> documents =
        showingWithRoles(window.get(), kDocumentRoles, 1, "the window's document", unanswered);
    if (unanswered && lookUpEnds) walkCutShort = true;
    if (!documents || documents->empty()) return window;
    return std::move(documents->front());
}

// The showing controls below `root`, depth first, not looking into one, each child fetched
// counting against `budget`.
void controlsWalked(AtspiAccessible* root, int& budget, std::vector<GObjectPtr<AtspiAccessible>>& controls) {
    eachShowingChild(root, budget, [&](GObjectPtr<AtspiAccessible> child) {
        if (isControlRole(roleOfAccessible(child.get())))
            controls.push_back(std::move(child));
        else
            controlsWalked(child.get(), budget, controls);
        return false;
    });
}

} // namespace

QString AtspiElementLocator::roleWord(int atspiRole) {
    switch (AtspiRole(atspiRole)) {
    case ATSPI_ROLE_PUSH_BUTTON:
    case ATSPI_ROLE_TOGGLE_BUTTON:
        return QStringLiteral("AXButton");
    case ATSPI_ROLE_CHECK_BOX:
        return QStringLiteral("AXCheckBox");
    case ATSPI_ROLE_RADIO_BUTTON:
    case ATSPI_ROLE_PAGE_TAB:
        return QStringLiteral("AXRadioButton");
    case ATSPI_ROLE_LABEL:
    case ATSPI_ROLE_STATIC:
        return QStringLiteral("AXStaticText");
    case ATSPI_ROLE_IMAGE:
    case ATSPI_ROLE_ICON:
        return QStringLiteral("AXImage");
    case ATSPI_ROLE_LINK:
        return QStringLiteral("AXLink");
    case ATSPI_ROLE_MENU_ITEM:
    case ATSPI_ROLE_CHECK_MENU_ITEM:
    case ATSPI_ROLE_RADIO_MENU_ITEM:
        return QStringLiteral("AXMenuItem");
    case ATSPI_ROLE_MENU:
        return QStringLiteral("AXMenu");
    case ATSPI_ROLE_MENU_BAR:
        return QStringLiteral("AXMenuBar");
    case ATSPI_ROLE_TABLE_CELL:
        return QStringLiteral("AXCell");
    case ATSPI_ROLE_TABLE_ROW:
    case ATSPI_ROLE_LIST_ITEM:
        return QStringLiteral("AXRow");
    case ATSPI_ROLE_ENTRY:
    case ATSPI_ROLE_PASSWORD_TEXT:
        return QStringLiteral("AXTextField");
    case ATSPI_ROLE_TEXT:
        return QStringLiteral("AXTextArea");
    case ATSPI_ROLE_COMBO_BOX:
        return QStringLiteral("AXComboBox");
    case ATSPI_ROLE_SLIDER:
        return QStringLiteral("AXSlider");
    case ATSPI_ROLE_LIST:
        return QStringLiteral("AXList");
    case ATSPI_ROLE_TABLE:
        return QStringLiteral("AXTable");
    case ATSPI_ROLE_TREE:
    case ATSPI_ROLE_TREE_TABLE:
        return QStringLiteral("AXOutline");
    case ATSPI_ROLE_TOOL_BAR:
        return QStringLiteral("AXToolbar");
    case ATSPI_ROLE_SCROLL_BAR:
        return QStringLiteral("AXScrollBar");
    case ATSPI_ROLE_FRAME:
    case ATSPI_ROLE_WINDOW:
    case ATSPI_ROLE_DIALOG:
        return QStringLiteral("AXWindow");
    case ATSPI_ROLE_PANEL:
    case ATSPI_ROLE_FILLER:
    case ATSPI_ROLE_SECTION:
        return QStringLiteral("AXGroup");
    default:
        return QStringLiteral("AXUnknown");
    }
}

bool AtspiElementLocator::isAvailable() {
    return AtspiSession::enabled();
}

void AtspiElementLocator::exposeTrees() {
    const std::lock_guard lock(exposureMutex_);
    if (exposures_++ > 0) return;
    if (AtspiSession::status("IsEnabled").value_or(false)) return;
    switchedOn_ = AtspiSession::setStatus("IsEnabled", true);
}

void AtspiElementLocator::restoreTrees() {
    const std::lock_guard lock(exposureMutex_);
    if (exposures_ == 0 || --exposures_ > 0 || !switchedOn_) return;
    switchedOn_ = false;
    // A screen reader started during the take needs it on.
    if (AtspiSession::status("ScreenReaderEnabled").value_or(false)) return;
    AtspiSession::setStatus("IsEnabled", false);
}

ElementLocator::LookUp AtspiElementLocator::pressedAt(QPointF point) {
    std::optional<WindowStack::Window> top;
    std::optional<Press> opener;
    if (windows_) top = windows_->topmostAt(point.toPoint());
    {
        // A press handled late on a busy desktop finds its effect on the screen already: the list
        // it chose from closed, or the list it opened drawn over the box.
        const std::lock_guard lock(restMutex_);
        top = pressedWindow(point, std::move(top), rested_);
        rested_.reset();
        if (top && top->popup)
            opener = lastPress_;
        else if (top)
            lastPress_ = Press{point, *top};
        else
            lastPress_.reset();
    }
    return [this, point, top, opener] { return elementAt(point, top, {}, opener); };
}

ElementLocator::LookUp AtspiElementLocator::restingAt(QPointF point, std::function<bool()> stillResting) {
    std::optional<WindowStack::Window> top;
    if (windows_) top = windows_->topmostAt(point.toPoint());
    {
        const std::lock_guard lock(restMutex_);
        rested_.reset();
        if (top) rested_ = Rest{point, *top};
    }
    return [this, point, top, stillResting = std::move(stillResting)] { return elementAt(point, top, stillResting); };
}

std::optional<WindowStack::Window> AtspiElementLocator::pressedWindow(QPointF point,
                                                                     std::optional<WindowStack::Window> top,
                                                                     const std::optional<Rest>& rested) {
    if (!rested || QLineF(rested->point, point).length() > kRestedDistance) return top;
    const bool popupNow = top && top->popup;
    if (rested->window.popup != popupNow) return rested->window;
    return top;
}

std::optional<ElementLocator::Element> AtspiElementLocator::elementAt(QPointF point) {
    return pressedAt(point)();
}

std::optional<ElementLocator::Element> AtspiElementLocator::readWhile(const LookUp& lookUp,
                                                                     const std::function<bool()>& wanted) {
    struct Wanted {
        explicit Wanted(const std::function<bool()>& wanted) { stillWanted = &wanted; }
        ~Wanted() { stillWanted = nullptr; }
        Wanted(const Wanted&) = delete;
        Wanted& operator=(const Wanted&) = delete;
    } scope(wanted);
    return lookUp();
}

std::optional<WindowStack::Window> AtspiElementLocator::topWindowAt(QPointF point) {
    if (!windows_) return std::nullopt;
    return windows_->topmostAt(point.toPoint(), WindowStack::Layer::applications);
}

bool AtspiElementLocator::popupAt(QPointF point) {
    if (!windows_) return false;
    const std::optional<WindowStack::Window> top = windows_->topmostAt(point.toPoint());
    return top && top->popup;
}

std::optional<ElementLocator::Element> AtspiElementLocator::elementAt(QPointF point,
                                                                     const std::optional<WindowStack::Window>& top,
                                                                     const std::function<bool()>& stillResting,
                                                                     const std::optional<Press>& opener) {
    const bool atRest = bool(stillResting);
    if (!isAvailable() || !AtspiSession::ready()) return std::nullopt;
    Target target;
    if (top) {
        // A window that does not say whose it is could be anyone's: nothing is named then.
        if (top->pid <= 0) {
            qCDebug(lookUpLog, "(%.0f, %.0f): the window on top says no process", point.x(), point.y());
            return std::nullopt;
        }
        target = {top->pid, top->frame, top->popup};
    }
    // Read ahead of a press, the element is worth something only while no press can have come
    // since: the bus is waited for while the pointer rests, and given up once it does not.
    std::unique_lock lock(AtspiSession::mutex(), std::defer_lock);
    if (!atRest) {
        lock.lock();
    } else {
        const auto waited = [begun = std::chrono::steady_clock::now()] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
        };
        while (!lock.try_lock_for(std::chrono::milliseconds(kRestBusWaitMs)))
            if (!stillResting()) {
                qCDebug(lookUpLog, "rest at (%.0f, %.0f): the bus was busy for the %.3f s it lasted", point.x(), point.y(),
                        waited());
                return std::nullopt;
            }
        if (!stillResting()) return std::nullopt;
        if (waited() > 0.05) qCDebug(lookUpLog, "rest at (%.0f, %.0f): waited %.3f s for the bus", point.x(), point.y(), waited());
    }
    const LookUpTime time(kLookUpBudgetMs, atRest ? "rest read" : "press read", point);
    GObjectPtr<AtspiAccessible> element;
    bool chosenOfDropdown = false;
    if (target.popup) {
        // A pop-up listed among the application's windows is read as one; else the point lies
        // in it, not in the window beneath.
        WindowFound found = windowAt(point, target);
        const AtspiAccessible* listed = found.window.get();
        if (found.window && found.distance <= kSameFrameDistance)
            element = deepestFrom(std::move(found.window), point);
        // A listed pop-up with nothing inside it (a browser draws a <select>'s open list from the
        // page, whose tree holds the entries) is read as one that is not listed.
        if (!element || element.get() == listed) {
            PopupElement inside =
                popupElementAt(point, *target.processID, target.frame.value_or(QRect()), atRest);
            if (inside.element) {
                element = std::move(inside.element);
                chosenOfDropdown = inside.chosenOfDropdown;
            }
        }
        // Read once the list had closed and a later press had moved the focus on (a busy
        // desktop), what lies at the point now is the page beneath: the drop-down whose press
        // opened the list shows the entry chosen.
        if (opener && !chosenOfDropdown && !outOfTime() && !(element && inEntry(element.get()))) {
            GObjectPtr<AtspiAccessible> box = deepestAt(opener->point, {opener->window.pid, opener->window.frame});
            if (box && roleOfAccessible(box.get()) == ATSPI_ROLE_COMBO_BOX && !hasState(box.get(), ATSPI_STATE_EDITABLE)) {
                element = std::move(box);
                chosenOfDropdown = true;
            }
        }
    } else {
        WindowFound found = windowAt(point, target);
        if (found.window)
            element = deepestFrom(std::move(found.window), point);
        else if (!outOfTime() && target.frame)
            qCDebug(lookUpLog, "(%.0f, %.0f): no window of process %lld at (%d, %d) %dx%d on the bus", point.x(), point.y(),
                    static_cast<long long>(*target.processID), target.frame->x(), target.frame->y(),
                    target.frame->width(), target.frame->height());
    }
    // A walk cut short found an ancestor at best.
    if (!element || outOfTime()) return std::nullopt;

    GError* error = nullptr;
    if (chosenOfDropdown) {
        Element chosen;
        chosen.role = QStringLiteral("AXMenuItem");
        chosen.label = chosenEntry(element.get());
        chosen.app = applicationName(element.get());
        if (outOfTime()) return std::nullopt;
        if (opener && chosen.label) {
            const std::lock_guard lock(restMutex_);
            if (lastDropdown_ && lastDropdown_->label == *chosen.label &&
                QLineF(lastDropdown_->point, opener->point).length() <= kRestedDistance)
                chosen.label.reset();
        }
        return chosen;
    }
    const AtspiRole atspiRole = roleOfAccessible(element.get());
    QString role = dropdownRole(element.get(), roleOf(element.get()));
    if (role == QLatin1String("AXStaticText") || role == QLatin1String("AXImage")) {
        GObjectPtr<AtspiAccessible> parent(atspi_accessible_get_parent(element.get(), &error));
        clear(error);
        if (parent) {
            const QString parentRole = roleOf(parent.get());
            static const QStringList kActionRoles = {QStringLiteral("AXButton"), QStringLiteral("AXLink"),
                                                     QStringLiteral("AXMenuItem"), QStringLiteral("AXCell"),
                                                     QStringLiteral("AXRow")};
            if (kActionRoles.contains(parentRole)) {
                element = std::move(parent);
                role = parentRole;
            }
        }
    }

    Element result = named(element.get(), atspiRole, role);
    const bool dropdown = role == QLatin1String("AXPopUpButton");
    result.app = applicationName(element.get());
    if (outOfTime()) return std::nullopt;
    if (dropdown && result.label) {
        const std::lock_guard lock(restMutex_);
        lastDropdown_ = DropdownRead{point, *result.label};
    }
    return result;
}

std::optional<std::vector<ElementLocator::Element>> AtspiElementLocator::windowControls(
    QPointF point, const WindowStack::Window& window, const std::function<bool()>& wanted) {
    std::vector<Element> controls;
    if (window.pid <= 0 || window.popup) return controls;
    if (!isAvailable() || !AtspiSession::ready()) return std::nullopt;
    struct Wanted {
        explicit Wanted(const std::function<bool()>& wanted) { stillWanted = &wanted; }
        ~Wanted() { stillWanted = nullptr; }
        Wanted(const Wanted&) = delete;
        Wanted& operator=(const Wanted&) = delete;
    } scope(wanted);
    const std::lock_guard lock(AtspiSession::mutex());
    const LookUpTime time(kWindowControlsBudgetMs, "window controls", point);
    WindowFound found = windowAt(point, {window.pid, window.frame, false});
    if (outOfTime()) return std::nullopt;
    if (!found.window) return controls;
    const GObjectPtr<AtspiAccessible> root = documentOf(std::move(found.window));
    if (outOfTime()) return std::nullopt;
    std::optional<std::vector<GObjectPtr<AtspiAccessible>>> matches = controlsAsked(root.get(), kWindowControls);
    if (!matches) {
        int budget = kWindowSearchNodes;
        matches.emplace();
        controlsWalked(root.get(), budget, *matches);
        if (budget <= 0 && !outOfTime()) return controls;
    }
    if (int(matches->size()) > kWindowControls) return controls;
    for (const GObjectPtr<AtspiAccessible>& match : *matches) {
        if (outOfTime()) break;
        // A control outside the window (scrolled out of a page, a hidden menu's) is no press's.
        if (std::optional<Element> control = controlNamed(match.get(), roleOfAccessible(match.get()));
            control && control->frame->intersects(QRectF(window.frame)))
            controls.push_back(std::move(*control));
    }
    const std::optional<QString> app = applicationName(root.get());
    // A read cut short may have missed a control that lies over another's place.
    if (outOfTime()) return std::nullopt;
    for (Element& control : controls)
        control.app = app;
    return controls;
}

std::vector<ElementLocator::Element> AtspiElementLocator::elementsAt(QPointF point, qint64 processID,
                                                                     int limit) {
    std::vector<Element> chain;
    if (limit < 1 || !isAvailable() || !AtspiSession::ready()) return chain;
    std::lock_guard lock(AtspiSession::mutex());
    // Shorter calls for this look-up only; the lock keeps every other call out meanwhile.
    atspi_set_timeout(kChainTimeoutMs, kChainTimeoutMs);
    GObjectPtr<AtspiAccessible> element = deepestAt(point, {processID, std::nullopt});
    GError* error = nullptr;
    while (element && int(chain.size()) < limit) {
        const AtspiRole role = atspi_accessible_get_role(element.get(), &error);
        clear(error);
        if (role == ATSPI_ROLE_APPLICATION) break;
        Element found;
        found.role = roleWord(int(role));
        // A name of blanks says nothing: the description stands in.
        found.label = text(atspi_accessible_get_name(element.get(), &error));
        clear(error);
        if (!found.label || found.label->trimmed().isEmpty()) {
            found.label = text(atspi_accessible_get_description(element.get(), &error));
            clear(error);
        }
        if (found.label && found.label->trimmed().isEmpty()) found.label.reset();
        found.frame = frameOf(element.get());
        chain.push_back(std::move(found));
        GObjectPtr<AtspiAccessible> parent(atspi_accessible_get_parent(element.get(), &error));
        clear(error);
        element = std::move(parent);
    }
    atspi_set_timeout(AtspiSession::kTimeoutMs, AtspiSession::kTimeoutMs);
    return chain;
}

std::optional<QRectF> AtspiElementLocator::typingSpot() {
    if (!isAvailable() || !AtspiSession::ready()) return std::nullopt;
    std::lock_guard lock(AtspiSession::mutex());
    const LookUpTime time(kLookUpBudgetMs, "typing spot", QPointF());
    GObjectPtr<AtspiAccessible> window = activeWindow();
    if (!window) return std::nullopt;
    int budget = kFocusSearchNodes;
    GObjectPtr<AtspiAccessible> focused = focusedWithin(window.get(), budget);
    if (!focused) return std::nullopt;
    if (const std::optional<QRectF> caret = caretOf(focused.get())) return caret;
    return frameOf(focused.get());
}

bool AtspiElementLocator::applicationListed(std::int64_t processID) {
    if (processID <= 0 || !isAvailable() || !AtspiSession::ready()) return false;
    const std::lock_guard lock(AtspiSession::mutex());
    return bool(AtspiApplications::of(processID));
}

} // namespace vistrel

#include "Vistrel/platform/linux/atspi/AtspiDropdowns.h"

#include "Vistrel/platform/linux/atspi/AtspiElementLocator.h"
#include "Vistrel/platform/linux/atspi/AtspiLabels.h"
#include "Vistrel/platform/linux/atspi/AtspiWindowSearch.h"

#include <algorithm>

namespace vistrel::atspi {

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

GObjectPtr<AtspiAccessible> dropdownHolding(AtspiAccessible* accessible) {
    GError* error = nullptr;
    GObjectPtr<AtspiAccessible> current(static_cast<AtspiAccessible*>(g_object_ref(accessible)));
    for (int depth = 0; depth < 5 && current && !outOfTime(); ++depth) {
        if (roleOfAccessible(current.get()) == ATSPI_ROLE_COMBO_BOX) return current;
        GObjectPtr<AtspiAccessible> parent(atspi_accessible_get_parent(current.get(), &error));
        clear(error);
        current = std::move(parent);
    }
    return {};
}

namespace {

// In a pop-up (a dropdown's open list, a menu) that the application does not list among its
// windows: the list has the keyboard, or belongs to the control that has it. `listOpen`: read
// while the list is known to show (the pointer rests on it), so a drop-down that has the keyboard
// holds the list, not the entry already chosen.
PopupElement popupElementRead(QPointF point, qint64 processID, const QRect& listFrame, bool listOpen) {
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

} // namespace

PopupElement popupElementAt(QPointF point, qint64 processID, const QRect& listFrame, bool listOpen,
                            const std::optional<PopupOwner>& owner) {
    PopupElement found = popupElementRead(point, processID, listFrame, listOpen);
    if (!owner || !found.element || outOfTime()) return found;
    const GObjectPtr<AtspiAccessible> box = dropdownHolding(found.element.get());
    if (box && (!owner->openerPoint || !contains(box.get(), *owner->openerPoint))) {
        qCDebug(lookUpLog, "(%.0f, %.0f): read after a later press, the list there is another drop-down's", point.x(),
                point.y());
        return {};
    }
    return found;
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

} // namespace vistrel::atspi

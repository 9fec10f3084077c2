#include "Vistrel/platform/linux/atspi/AtspiControls.h"

#include "Vistrel/platform/linux/atspi/AtspiDropdowns.h"
#include "Vistrel/platform/linux/atspi/AtspiElementLocator.h"
#include "Vistrel/platform/linux/atspi/AtspiLabels.h"
#include "Vistrel/platform/linux/atspi/AtspiWindowSearch.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <limits>
#include <span>

namespace vistrel::atspi {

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

namespace {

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

} // namespace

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

namespace {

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

} // namespace

bool isContainerRole(AtspiRole role) {
    switch (role) {
    case ATSPI_ROLE_PANEL:
    case ATSPI_ROLE_FILLER:
    case ATSPI_ROLE_SECTION:
    case ATSPI_ROLE_DIALOG:
    case ATSPI_ROLE_FORM:
    case ATSPI_ROLE_GROUPING:
    case ATSPI_ROLE_LANDMARK:
    case ATSPI_ROLE_UNKNOWN:
    case ATSPI_ROLE_DOCUMENT_WEB:
    case ATSPI_ROLE_DOCUMENT_FRAME:
    case ATSPI_ROLE_SCROLL_PANE:
    case ATSPI_ROLE_VIEWPORT:
    case ATSPI_ROLE_LAYERED_PANE:
    case ATSPI_ROLE_OPTION_PANE:
        return true;
    default:
        return false;
    }
}

GObjectPtr<AtspiAccessible> smallestControlAt(AtspiAccessible* container, QPointF point, int& budget) {
    GObjectPtr<AtspiAccessible> smallest;
    double smallestArea = std::numeric_limits<double>::max();
    const std::function<void(AtspiAccessible*)> walk = [&](AtspiAccessible* root) {
        eachShowingChild(root, budget, [&](GObjectPtr<AtspiAccessible> child) {
            const std::optional<QRectF> frame = frameOf(child.get());
            if (!frame || !frame->contains(point) || outOfTime()) return false;
            if (!isControlRole(roleOfAccessible(child.get()))) {
                walk(child.get());
                return false;
            }
            const double area = frame->width() * frame->height();
            if (area >= smallestArea) return false;
            const std::optional<QString> name = nameOf(child.get());
            const bool named = (name && !name->trimmed().isEmpty()) || labelWithin(child.get());
            if (named && !outOfTime()) {
                smallestArea = area;
                smallest = std::move(child);
            }
            return false;
        });
    };
    walk(container);
    return smallest;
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

} // namespace vistrel::atspi

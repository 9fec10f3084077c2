#include "tests/support/AtspiReader.h"

#include <atspi/atspi.h>

namespace vistrel {
namespace {

QString take(gchar* text) {
    const QString value = text ? QString::fromUtf8(text) : QString();
    g_free(text);
    return value;
}

// The application element of the process, or null; its reference is the caller's.
AtspiAccessible* application(qint64 processID) {
    static const bool initialised = [] {
        atspi_init();
        atspi_set_timeout(3000, 15000);
        return true;
    }();
    Q_UNUSED(initialised);
    AtspiAccessible* desktop = atspi_get_desktop(0);
    if (!desktop) return nullptr;
    AtspiAccessible* found = nullptr;
    const gint count = atspi_accessible_get_child_count(desktop, nullptr);
    for (gint i = 0; i < count && !found; ++i) {
        AtspiAccessible* app = atspi_accessible_get_child_at_index(desktop, i, nullptr);
        if (!app) continue;
        if (qint64(atspi_accessible_get_process_id(app, nullptr)) == processID) found = app;
        else g_object_unref(app);
    }
    g_object_unref(desktop);
    return found;
}

AtspiReader::Element read(AtspiAccessible* accessible, int depth) {
    AtspiReader::Element element;
    element.depth = depth;
    element.role = take(atspi_accessible_get_role_name(accessible, nullptr));
    element.name = take(atspi_accessible_get_name(accessible, nullptr));
    element.description = take(atspi_accessible_get_description(accessible, nullptr));
    if (AtspiValue* value = atspi_accessible_get_value_iface(accessible)) {
        GError* error = nullptr;
        const gdouble current = atspi_value_get_current_value(value, &error);
        if (!error) element.value = current;
        g_clear_error(&error);
        g_object_unref(value);
    }
    if (AtspiAction* action = atspi_accessible_get_action_iface(accessible)) {
        const gint count = atspi_action_get_n_actions(action, nullptr);
        for (gint i = 0; i < count; ++i) element.actions << take(atspi_action_get_action_name(action, i, nullptr));
        g_object_unref(action);
    }
    if (AtspiComponent* component = atspi_accessible_get_component_iface(accessible)) {
        if (AtspiRect* extents = atspi_component_get_extents(component, ATSPI_COORD_TYPE_SCREEN, nullptr)) {
            element.rect = QRect(extents->x, extents->y, extents->width, extents->height);
            g_free(extents);
        }
        g_object_unref(component);
    }
    if (AtspiStateSet* states = atspi_accessible_get_state_set(accessible)) {
        for (const auto& [state, word] : {std::pair{ATSPI_STATE_SELECTED, "selected"}, {ATSPI_STATE_CHECKED, "checked"},
                                          {ATSPI_STATE_PRESSED, "pressed"}, {ATSPI_STATE_ENABLED, "enabled"},
                                          {ATSPI_STATE_SHOWING, "showing"}})
            if (atspi_state_set_contains(states, state)) element.states << QString::fromLatin1(word);
        g_object_unref(states);
    }
    return element;
}

// Depth first from `accessible`; stops when `visit` answers true or the limit is reached.
bool walk(AtspiAccessible* accessible, int depth, int& budget,
          const std::function<bool(AtspiAccessible*, const AtspiReader::Element&)>& visit,
          const AtspiReader::Match& window = {}) {
    if (budget-- <= 0) return false;
    const AtspiReader::Element element = read(accessible, depth);
    if (depth == 1 && window && !window(element)) return false;
    if (visit(accessible, element)) return true;
    const gint count = atspi_accessible_get_child_count(accessible, nullptr);
    for (gint i = 0; i < count && budget > 0; ++i) {
        AtspiAccessible* child = atspi_accessible_get_child_at_index(accessible, i, nullptr);
        if (!child) continue;
        const bool done = walk(child, depth + 1, budget, visit, window);
        g_object_unref(child);
        if (done) return true;
    }
    return false;
}

} // namespace

QString AtspiReader::Element::line() const {
    QString text = QString(depth * 2, u' ') + role + QStringLiteral(" “") + name + QStringLiteral("”");
    if (!description.isEmpty()) text += QStringLiteral(" (") + description + u')';
    if (value) text += QStringLiteral(" = ") + QString::number(*value);
    if (!actions.isEmpty()) text += QStringLiteral(" [") + actions.join(QStringLiteral(", ")) + u']';
    if (states.contains(QStringLiteral("selected"))) text += QStringLiteral(" selected");
    if (states.contains(QStringLiteral("checked"))) text += QStringLiteral(" checked");
    return text;
}

AtspiReader::AtspiReader(qint64 processID, Match window) : processID_(processID), window_(std::move(window)) {}

std::vector<AtspiReader::Element> AtspiReader::elements(int limit) const {
    std::vector<Element> found;
    AtspiAccessible* app = application(processID_);
    if (!app) return found;
    int budget = limit;
    walk(
        app, 0, budget,
        [&found](AtspiAccessible*, const Element& element) {
            found.push_back(element);
            return false;
        },
        window_);
    g_object_unref(app);
    return found;
}

std::optional<AtspiReader::Element> AtspiReader::elementAt(QPoint point) const {
    AtspiAccessible* app = application(processID_);
    if (!app) return std::nullopt;
    std::optional<Element> found;
    // The windows shown there, the newest (the topmost on a desktop without a window manager) first.
    for (gint i = atspi_accessible_get_child_count(app, nullptr) - 1; i >= 0 && !found; --i) {
        AtspiAccessible* window = atspi_accessible_get_child_at_index(app, i, nullptr);
        if (!window) continue;
        if (AtspiComponent* component = atspi_accessible_get_component_iface(window)) {
            const Element shown = read(window, 0);
            if (shown.states.contains(QStringLiteral("showing")) && shown.rect.contains(point) &&
                (!window_ || window_(shown)))
                if (AtspiAccessible* at = atspi_component_get_accessible_at_point(component, point.x(), point.y(),
                                                                                  ATSPI_COORD_TYPE_SCREEN, nullptr)) {
                    found = read(at, 0);
                    g_object_unref(at);
                }
            g_object_unref(component);
        }
        g_object_unref(window);
    }
    g_object_unref(app);
    return found;
}

bool AtspiReader::perform(const Match& match, const QString& action) const {
    AtspiAccessible* app = application(processID_);
    if (!app) return false;
    int budget = 6000;
    bool done = false;
    walk(app, 0, budget, [&](AtspiAccessible* accessible, const Element& element) {
        if (!match(element)) return false;
        const qsizetype index = element.actions.indexOf(action);
        if (index < 0) return false;
        AtspiAction* actions = atspi_accessible_get_action_iface(accessible);
        if (!actions) return false;
        done = atspi_action_do_action(actions, gint(index), nullptr);
        g_object_unref(actions);
        return true;
    }, window_);
    g_object_unref(app);
    return done;
}

} // namespace vistrel

#include "tests/support/AtspiReader.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusVariant>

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
                                          {ATSPI_STATE_SHOWING, "showing"},
                                          {ATSPI_STATE_FOCUSED, "focused"}})
            if (atspi_state_set_contains(states, state)) element.states << QString::fromLatin1(word);
        g_object_unref(states);
    }
    return element;
}

constexpr auto kAccessible = "org.a11y.atspi.Accessible";
constexpr auto kProperties = "org.freedesktop.DBus.Properties";
const QString kActionInterface = QStringLiteral("org.a11y.atspi.Action");
const QString kComponentInterface = QStringLiteral("org.a11y.atspi.Component");
const QString kValueInterface = QStringLiteral("org.a11y.atspi.Value");
constexpr auto kNullPath = "/org/a11y/atspi/null";
constexpr int kCallTimeoutMs = 15000;

// The accessibility bus of the session bus this process names, connected once per session.
QDBusConnection accessibilityBus() {
    const QString session = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    const QString name = QStringLiteral("vistrel-atspi-reader-") + QString::number(qHash(session));
    QDBusConnection bus(name);
    if (bus.isConnected()) return bus;
    QDBusConnection sessionBus = QDBusConnection::connectToBus(session, name + QStringLiteral("-session"));
    const QDBusMessage reply = sessionBus.call(
        QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                       QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")),
        QDBus::Block, kCallTimeoutMs);
    return QDBusConnection::connectToBus(reply.arguments().value(0).toString(), name);
}

// An element being read and where it is on the bus.
struct Node {
    QString bus;
    QString path;
    AtspiReader::Element element;
    QStringList interfaces;
    std::vector<std::size_t> children;
};

QDBusPendingCall ask(const QDBusConnection& bus, const Node& node, const QString& interface, const QString& method,
                     const QVariantList& arguments = {}) {
    QDBusMessage call = QDBusMessage::createMethodCall(node.bus, node.path, interface, method);
    call.setArguments(arguments);
    return bus.asyncCall(call, kCallTimeoutMs);
}
QDBusPendingCall property(const QDBusConnection& bus, const Node& node, const QString& interface, const QString& name) {
    return ask(bus, node, QString::fromLatin1(kProperties), QStringLiteral("Get"), {interface, name});
}

// The first argument of a reply, or an invalid value when the call failed.
QVariant answer(QDBusPendingCall& call) {
    call.waitForFinished();
    const QDBusMessage reply = call.reply();
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return {};
    const QVariant value = reply.arguments().front();
    return value.metaType() == QMetaType::fromType<QDBusVariant>() ? value.value<QDBusVariant>().variant() : value;
}

// A reply's array or structure, to read its parts from; none when the reply held another type.
std::optional<QDBusArgument> parts(const QVariant& value) {
    if (value.metaType() != QMetaType::fromType<QDBusArgument>()) return std::nullopt;
    return value.value<QDBusArgument>();
}

// Reads the element of every node of `level`, the calls of each step sent together so the
// application answers them back to back, and answers the nodes of the next level.
std::vector<std::size_t> readLevel(const QDBusConnection& bus, std::vector<Node>& nodes,
                                   const std::vector<std::size_t>& level, int depth, int& budget,
                                   const AtspiReader::Match& window) {
    const QString accessible = QString::fromLatin1(kAccessible);
    struct Asked {
        QDBusPendingCall role, name, description, states, interfaces, children;
    };
    std::vector<Asked> asked;
    asked.reserve(level.size());
    for (const std::size_t index : level) {
        const Node& node = nodes[index];
        asked.push_back({ask(bus, node, accessible, QStringLiteral("GetRole")),
                         property(bus, node, accessible, QStringLiteral("Name")),
                         property(bus, node, accessible, QStringLiteral("Description")),
                         ask(bus, node, accessible, QStringLiteral("GetState")),
                         ask(bus, node, accessible, QStringLiteral("GetInterfaces")),
                         ask(bus, node, accessible, QStringLiteral("GetChildren"))});
    }
    std::vector<std::optional<QDBusArgument>> childLists(level.size());
    for (std::size_t i = 0; i < level.size(); ++i) {
        Node& node = nodes[level[i]];
        AtspiReader::Element& element = node.element;
        element.depth = depth;
        const QVariant role = answer(asked[i].role);
        element.role = role.isValid() ? take(atspi_role_get_name(AtspiRole(role.toUInt()))) : QString();
        element.name = answer(asked[i].name).toString();
        element.description = answer(asked[i].description).toString();
        if (const std::optional<QDBusArgument> argument = parts(answer(asked[i].states))) {
            std::vector<quint32> words;
            argument->beginArray();
            while (!argument->atEnd()) {
                quint32 word = 0;
                *argument >> word;
                words.push_back(word);
            }
            argument->endArray();
            const auto has = [&words](AtspiStateType state) {
                const std::size_t word = std::size_t(state) / 32;
                return word < words.size() && (words[word] >> (unsigned(state) % 32)) & 1u;
            };
            for (const auto& [state, word] :
                 {std::pair{ATSPI_STATE_SELECTED, "selected"}, {ATSPI_STATE_CHECKED, "checked"},
                  {ATSPI_STATE_PRESSED, "pressed"}, {ATSPI_STATE_ENABLED, "enabled"}, {ATSPI_STATE_SHOWING, "showing"},
                  {ATSPI_STATE_FOCUSED, "focused"}})
                if (has(state)) element.states << QString::fromLatin1(word);
        }
        node.interfaces = answer(asked[i].interfaces).toStringList();
        childLists[i] = parts(answer(asked[i].children));
    }

    // What some interfaces add: actions, the place on the screen and a value.
    struct AskedMore {
        std::optional<QDBusPendingCall> actions, extents, value;
    };
    std::vector<AskedMore> more(level.size());
    for (std::size_t i = 0; i < level.size(); ++i) {
        const Node& node = nodes[level[i]];
        if (node.interfaces.contains(kActionInterface))
            more[i].actions = ask(bus, node, kActionInterface, QStringLiteral("GetActions"));
        if (node.interfaces.contains(kComponentInterface))
            more[i].extents = ask(bus, node, kComponentInterface, QStringLiteral("GetExtents"),
                                  {QVariant::fromValue(quint32(ATSPI_COORD_TYPE_SCREEN))});
        if (node.interfaces.contains(kValueInterface))
            more[i].value = property(bus, node, kValueInterface, QStringLiteral("CurrentValue"));
    }
    std::vector<std::size_t> next;
    for (std::size_t i = 0; i < level.size(); ++i) {
        AtspiReader::Element& element = nodes[level[i]].element;
        if (more[i].actions) {
            if (const std::optional<QDBusArgument> argument = parts(answer(*more[i].actions))) {
                argument->beginArray();
                while (!argument->atEnd()) {
                    QString name, description, keys;
                    argument->beginStructure();
                    *argument >> name >> description >> keys;
                    argument->endStructure();
                    element.actions << name;
                }
                argument->endArray();
            }
        }
        if (more[i].extents) {
            if (const std::optional<QDBusArgument> argument = parts(answer(*more[i].extents))) {
                int x = 0, y = 0, width = 0, height = 0;
                argument->beginStructure();
                *argument >> x >> y >> width >> height;
                argument->endStructure();
                element.rect = QRect(x, y, width, height);
            }
        }
        if (more[i].value) {
            const QVariant value = answer(*more[i].value);
            if (value.isValid()) element.value = value.toDouble();
        }
        // A window that is not asked for is left out with all it holds.
        if (depth == 1 && window && !window(element)) continue;
        if (!childLists[i]) continue;
        const QDBusArgument& argument = *childLists[i];
        argument.beginArray();
        while (!argument.atEnd()) {
            QString childBus;
            QDBusObjectPath childPath;
            argument.beginStructure();
            argument >> childBus >> childPath;
            argument.endStructure();
            if (childPath.path() == QLatin1String(kNullPath) || budget <= 0) continue;
            --budget;
            nodes.push_back({childBus, childPath.path(), {}, {}, {}});
            nodes[level[i]].children.push_back(nodes.size() - 1);
            next.push_back(nodes.size() - 1);
        }
        argument.endArray();
    }
    return next;
}

// The elements of the application `app` and below, read a level at a time, at most `limit`
// of them, depth first; with where each is on the bus.
std::vector<Node> readTree(AtspiAccessible* app, int limit, const AtspiReader::Match& window) {
    const QDBusConnection bus = accessibilityBus();
    std::vector<Node> nodes{{QString::fromUtf8(app->parent.app->bus_name), QString::fromUtf8(app->parent.path), {}, {}, {}}};
    int budget = limit - 1;
    std::vector<std::size_t> level{0};
    for (int depth = 0; !level.empty(); ++depth) level = readLevel(bus, nodes, level, depth, budget, window);
    // The windows left out hold no children, and are dropped themselves.
    std::vector<Node> ordered;
    ordered.reserve(nodes.size());
    const std::function<void(std::size_t)> visit = [&](std::size_t index) {
        Node& node = nodes[index];
        if (node.element.depth == 1 && window && !window(node.element)) return;
        const std::vector<std::size_t> children = node.children;
        ordered.push_back(std::move(node));
        for (const std::size_t child : children) visit(child);
    };
    visit(0);
    return ordered;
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
    for (Node& node : readTree(app, limit, window_)) found.push_back(std::move(node.element));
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
    const std::vector<Node> nodes = readTree(app, 6000, window_);
    g_object_unref(app);
    for (const Node& node : nodes) {
        if (!match(node.element)) continue;
        const qsizetype index = node.element.actions.indexOf(action);
        if (index < 0) continue;
        QDBusPendingCall done = ask(accessibilityBus(), node, kActionInterface, QStringLiteral("DoAction"), {int(index)});
        return answer(done).toBool();
    }
    return false;
}

} // namespace vistrel

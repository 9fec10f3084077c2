#include "Vistrel/platform/linux/x11/XcbWindowFacts.h"

#include "Vistrel/platform/linux/DesktopEntryNames.h"

#include <QFile>
#include <QFileInfo>

namespace vistrel {

namespace {

constexpr std::uint32_t kLongestText = 4096; // in 32-bit units

struct Cookies {
    xcb_get_property_cookie_t netName, name, wmClass, pid, type, wmState, opacity;
};

XcbReply<xcb_get_property_reply_t> reply(xcb_connection_t* connection, xcb_get_property_cookie_t cookie) {
    XcbReply<xcb_get_property_reply_t> answer(xcb_get_property_reply(connection, cookie, nullptr));
    if (answer && answer->type == XCB_ATOM_NONE) answer.reset();
    return answer;
}

QByteArray bytes(const xcb_get_property_reply_t* answer) {
    if (!answer || answer->format != 8) return {};
    return QByteArray(static_cast<const char*>(xcb_get_property_value(answer)), xcb_get_property_value_length(answer));
}

std::vector<std::uint32_t> cardinals(const xcb_get_property_reply_t* answer) {
    if (!answer || answer->format != 32) return {};
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(answer));
    return {values, values + xcb_get_property_value_length(answer) / 4};
}

} // namespace

QString XcbWindowFacts::appName() const {
    if (!className.isEmpty()) return className;
    if (pid == 0) return {};
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    if (!comm.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(comm.readAll()).trimmed();
}

QString XcbWindowFacts::entryName() const {
    QString program;
    if (pid != 0) {
        // The program's own file: the process's name is cut at 15 bytes.
        program = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
        program = program.isEmpty() ? QString() : QFileInfo(program).fileName();
        if (program.isEmpty()) {
            QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
            if (comm.open(QIODevice::ReadOnly)) program = QString::fromUtf8(comm.readAll()).trimmed();
        }
    }
    return DesktopEntryNames::shared().nameFor(instance, className, program);
}

std::vector<XcbWindowFacts> XcbWindowFacts::read(XcbConnection& connection, const std::vector<xcb_window_t>& windows) {
    xcb_connection_t* c = connection.get();
    const xcb_atom_t netName = connection.atom("_NET_WM_NAME");
    const xcb_atom_t pidAtom = connection.atom("_NET_WM_PID");
    const xcb_atom_t typeAtom = connection.atom("_NET_WM_WINDOW_TYPE");
    const xcb_atom_t wmState = connection.atom("WM_STATE");
    const xcb_atom_t desktop = connection.atom("_NET_WM_WINDOW_TYPE_DESKTOP");
    const xcb_atom_t dock = connection.atom("_NET_WM_WINDOW_TYPE_DOCK");
    const xcb_atom_t notification = connection.atom("_NET_WM_WINDOW_TYPE_NOTIFICATION");
    const xcb_atom_t normal = connection.atom("_NET_WM_WINDOW_TYPE_NORMAL");
    const xcb_atom_t opacityAtom = connection.atom("_NET_WM_WINDOW_OPACITY");

    std::vector<Cookies> cookies;
    cookies.reserve(windows.size());
    for (const xcb_window_t window : windows)
        cookies.push_back({xcb_get_property(c, 0, window, netName, XCB_GET_PROPERTY_TYPE_ANY, 0, kLongestText),
                           xcb_get_property(c, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, kLongestText),
                           xcb_get_property(c, 0, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, kLongestText),
                           xcb_get_property(c, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1),
                           xcb_get_property(c, 0, window, typeAtom, XCB_ATOM_ATOM, 0, 32),
                           xcb_get_property(c, 0, window, wmState, XCB_GET_PROPERTY_TYPE_ANY, 0, 1),
                           xcb_get_property(c, 0, window, opacityAtom, XCB_ATOM_CARDINAL, 0, 1)});

    std::vector<XcbWindowFacts> facts(windows.size());
    for (std::size_t i = 0; i < windows.size(); ++i) {
        XcbWindowFacts& fact = facts[i];
        const QByteArray utf8Name = bytes(reply(c, cookies[i].netName).get());
        const QByteArray latinName = bytes(reply(c, cookies[i].name).get());
        fact.title = !utf8Name.isEmpty() ? QString::fromUtf8(utf8Name) : QString::fromLatin1(latinName);
        const QList<QByteArray> classes = bytes(reply(c, cookies[i].wmClass).get()).split('\0');
        if (!classes.isEmpty()) fact.instance = QString::fromLatin1(classes.value(0));
        if (classes.size() > 1) fact.className = QString::fromLatin1(classes.value(1));
        if (const std::vector<std::uint32_t> pid = cardinals(reply(c, cookies[i].pid).get()); !pid.empty())
            fact.pid = pid.front();
        // The first type the window names that we know decides.
        for (const std::uint32_t type : cardinals(reply(c, cookies[i].type).get())) {
            fact.hasType = true;
            if (type == desktop) fact.type = Type::desktop;
            else if (type == dock) fact.type = Type::dock;
            else if (type == notification) fact.type = Type::notification;
            else if (type == normal) fact.type = Type::normal;
            else continue;
            break;
        }
        fact.hasWmState = reply(c, cookies[i].wmState) != nullptr;
        // 0xFFFFFFFF is fully opaque.
        if (const std::vector<std::uint32_t> opacity = cardinals(reply(c, cookies[i].opacity).get()); !opacity.empty())
            fact.opacity = double(opacity.front()) / 0xFFFFFFFFu;
    }
    return facts;
}

} // namespace vistrel

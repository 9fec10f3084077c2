#include "Vistrel/platform/DesktopSession.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(DesktopSession, PicksWaylandWheneverTheSessionIsOne) {
    struct Case {
        const char* waylandDisplay;
        const char* sessionType;
        const char* display;
        SessionKind expected;
    } const cases[] = {
        {"wayland-0", "wayland", ":0", SessionKind::wayland}, // the X server there serves only older programs
        {"wayland-1", nullptr, nullptr, SessionKind::wayland},
        {nullptr, "Wayland", ":1", SessionKind::wayland},
        {"", "x11", ":0", SessionKind::x11},
        {nullptr, "x11", ":0", SessionKind::x11},
        {nullptr, "tty", nullptr, SessionKind::x11},
        {nullptr, nullptr, nullptr, SessionKind::x11},
    };
    for (const Case& c : cases) {
        QProcessEnvironment environment;
        if (c.waylandDisplay) environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QString::fromLatin1(c.waylandDisplay));
        if (c.sessionType) environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QString::fromLatin1(c.sessionType));
        if (c.display) environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(c.display));
        EXPECT_EQ(DesktopSession::probe(environment), c.expected)
            << (c.waylandDisplay ? c.waylandDisplay : "-") << " " << (c.sessionType ? c.sessionType : "-");
    }
}

// The log's session line agrees with the hot key line logged before it and with what the Wayland
// session reads: clicks and keys from the input devices, hot keys left to that other line.
TEST(DesktopSession, TheWaylandLineSaysWhereClicksAndKeysComeFrom) {
    const QString line = DesktopSession::describe(SessionKind::wayland);
    EXPECT_TRUE(line.contains(QStringLiteral("input devices"))) << line.toStdString();
    for (const char* untrue : {"no clicks", "XWayland", "hot keys"})
        EXPECT_FALSE(line.contains(QString::fromLatin1(untrue))) << untrue << ": " << line.toStdString();
}

} // namespace
} // namespace vistrel

#pragma once

// Which kind of desktop session the application runs in, probed once at start-up from the
// session's environment: the composition root picks every desktop backend from it. A Wayland
// session wins over the X server it may also run for older programs, which shows only those
// programs' windows.

#include <QProcessEnvironment>
#include <QString>

namespace vistrel {

enum class SessionKind { x11, wayland };

struct DesktopSession {
    // WAYLAND_DISPLAY, or XDG_SESSION_TYPE "wayland", make a Wayland session; anything else is
    // treated as X11 (whose backends say plainly when there is no display).
    static SessionKind probe(const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
    // One line for the log: the kind and the facilities chosen for it.
    static QString describe(SessionKind kind);
};

} // namespace vistrel

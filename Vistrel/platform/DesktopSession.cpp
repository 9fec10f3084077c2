#include "Vistrel/platform/DesktopSession.h"

namespace vistrel {

SessionKind DesktopSession::probe(const QProcessEnvironment& environment) {
    if (!environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty()) return SessionKind::wayland;
    if (environment.value(QStringLiteral("XDG_SESSION_TYPE")).compare(QLatin1String("wayland"), Qt::CaseInsensitive) == 0)
        return SessionKind::wayland;
    return SessionKind::x11;
}

QString DesktopSession::describe(SessionKind kind) {
    switch (kind) {
    case SessionKind::x11:
        return QStringLiteral("X11 session: screen through XShm and XComposite, input through XInput 2, hot keys through key grabs");
    case SessionKind::wayland:
        // Hot keys have a line of their own, logged as their grabber is chosen.
        return QStringLiteral("Wayland session: screen through the desktop portal's ScreenCast and PipeWire, pointer from the stream, "
                              "clicks and keys from the input devices where this account may read them (libinput)");
    }
    return {};
}

} // namespace vistrel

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
        return QStringLiteral("Wayland session: screen through the desktop portal's ScreenCast and PipeWire, pointer from the stream, "
                              "no clicks or keys (a Wayland desktop shows no client another's input), hot keys only through XWayland");
    }
    return {};
}

} // namespace vistrel

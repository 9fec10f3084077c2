#pragma once

// A screen-cast session with the desktop portal (org.freedesktop.portal.ScreenCast on the session
// bus): CreateSession, SelectSources (a monitor or a window, the pointer as stream metadata where
// the portal offers it, else drawn in; persistent, with the restore token of the last choice),
// Start, and the PipeWire connection of the chosen stream. The desktop may ask the user to choose;
// the token kept in the settings lets it skip the question next time. The session is closed when
// this object goes.
//
// Main thread only: each step waits for the portal's answer in a local event loop.

#include "VistrelCore/platform/SettingsSuite.h"

#include <QCoreApplication>
#include <QDBusUnixFileDescriptor>
#include <QPoint>
#include <QSize>
#include <QString>

#include <cstdint>
#include <optional>

namespace vistrel {

class ScreenCastPortal {
    Q_DECLARE_TR_FUNCTIONS(ScreenCastPortal)

public:
    enum class Source { monitor, window };
    enum class CursorMode { hidden, embedded, metadata };

    // Where the chosen restore token is kept between takes.
    static inline const QString restoreTokenKey = QStringLiteral("screenCastRestoreToken");
    // How long the user gets to answer the desktop's dialog.
    static constexpr int kChoiceTimeoutMs = 180'000;

    struct Stream {
        std::uint32_t nodeID = 0;
        std::optional<QPoint> position; // of a monitor, in the desktop's layout
        std::optional<QSize> size;
        CursorMode cursor = CursorMode::embedded;
    };

    // `settings` keeps the restore token; none keeps nothing.
    explicit ScreenCastPortal(SettingsSuite* settings);
    ~ScreenCastPortal();
    ScreenCastPortal(const ScreenCastPortal&) = delete;
    ScreenCastPortal& operator=(const ScreenCastPortal&) = delete;

    // Whether the session bus has a portal offering ScreenCast.
    static bool isAvailable();

    // What a request's Response code means for the user, or none for success (0). The portal
    // answers 1 when the user cancelled its dialog and 2 when the request ended otherwise: its
    // backend failed, which is no refusal and must not read as one.
    static std::optional<QString> responseProblem(std::uint32_t code);

    // Runs the session up to its stream; throws UserFacingError when there is no portal, the
    // user declines, or the desktop fails.
    Stream start(Source source);
    // The PipeWire connection the portal opened for this session.
    const QDBusUnixFileDescriptor& remote() const { return remote_; }

private:
    QString connectionName_;
    QString sessionHandle_;
    QDBusUnixFileDescriptor remote_;
    SettingsSuite* settings_;
};

} // namespace vistrel

#pragma once

// The one place that knows which of the six capabilities the application has, asks for the one
// that can be asked for and names and explains each to the user. Main thread only.

#include "Vistrel/platform/DesktopSession.h"
#include "Vistrel/platform/PermissionProbes.h"

#include <QObject>
#include <QString>

#include <array>
#include <map>
#include <memory>
#include <optional>

namespace vistrel {

class Permissions : public QObject {
    Q_OBJECT
public:
    using Kind = PermissionKind;
    static constexpr std::array<Kind, 6> allKinds = {Kind::screen,     Kind::accessibility, Kind::inputMonitoring,
                                                     Kind::microphone, Kind::camera,        Kind::speech};

    using Check = DesktopCheck;
    static constexpr std::array<Check, 3> allChecks = {Check::inputGroup, Check::secretService,
                                                       Check::soundServer};

    // The session the texts speak of (the portal, PipeWire and the input group on Wayland,
    // Composite and XShm on X11); set once at start-up from the backends' probe, X11 until then.
    static void setSession(SessionKind session);
    static SessionKind session();

    static QString rawValue(Kind kind);
    static QString rawValue(Check check);
    static std::optional<Kind> fromRawValue(const QString& raw);
    static QString title(Kind kind);
    static QString purpose(Kind kind);
    // Where the user fixes a capability that is missing; shown in the application's help.
    static QString howToGrant(Kind kind);
    // What the probe found, one sentence for each answer.
    static QString finding(Kind kind, bool granted);
    static QString title(Check check);
    static QString purpose(Check check);
    static QString finding(Check check, bool passes);
    static QString howToFix(Check check);
    // What stands in the way of reading the input devices (the input devices check, and clicks
    // and keys on Wayland), and what the user can do about it.
    static QString finding(InputDeviceAccess access);
    static QString howToFix(InputDeviceAccess access);

    // Making it reads nothing; `refresh()` fills `granted()`.
    explicit Permissions(std::shared_ptr<PermissionProbes> probes, QObject* parent = nullptr);

    // Re-reads all six capabilities, in `allKinds` order. Never prompts.
    void refresh();
    // Re-reads the checks, which only the settings show: kept off the paths that refresh often
    // (the HUD, a take's start), since the keyring's answer takes a trip over the session bus.
    void refreshChecks();
    // The stored answer, false when missing; callers that act on it refresh first.
    bool isGranted(Kind kind) const;
    // Re-reads `kind` alone and returns it: for callers that act on one capability, which should
    // not wait on the probes of the other five (a sound server, the accessibility bus, …).
    // Emits `grantedChanged` when the answer changed.
    bool check(Kind kind);
    const std::map<Kind, bool>& granted() const { return granted_; }
    // The stored answer of a check, false when never read.
    bool passes(Check check) const;
    // Whether the check was read at all.
    bool checked(Check check) const { return passing_.contains(check); }
    // Re-reads `check` alone and returns it, as check(Kind) does.
    bool check(Check check);
    // Why the input devices can or cannot be read, as last read with the checks.
    InputDeviceAccess inputDeviceAccess() const { return inputDeviceAccess_; }

    // Accessibility is switched on; for the others, and for accessibility when it stays off,
    // `helpRequested` asks the application to show `howToGrant`. Ends with a refresh.
    void request(Kind kind);

signals:
    void grantedChanged();
    void helpRequested(vistrel::PermissionKind kind);

private:
    std::shared_ptr<PermissionProbes> probes_;
    std::map<Kind, bool> granted_;
    std::map<Check, bool> passing_;
    InputDeviceAccess inputDeviceAccess_ = InputDeviceAccess::readable;
};

} // namespace vistrel

#include "Vistrel/services/Permissions.h"

#include <utility>

namespace vistrel {

namespace {
SessionKind currentSession = SessionKind::x11;

bool onWayland() { return currentSession == SessionKind::wayland; }
} // namespace

void Permissions::setSession(SessionKind session) { currentSession = session; }
SessionKind Permissions::session() { return currentSession; }

QString Permissions::rawValue(Kind kind) {
    switch (kind) {
    case Kind::screen: return QStringLiteral("screen");
    case Kind::accessibility: return QStringLiteral("accessibility");
    case Kind::inputMonitoring: return QStringLiteral("inputMonitoring");
    case Kind::microphone: return QStringLiteral("microphone");
    case Kind::camera: return QStringLiteral("camera");
    case Kind::speech: return QStringLiteral("speech");
    }
    return {};
}

std::optional<Permissions::Kind> Permissions::fromRawValue(const QString& raw) {
    for (const Kind kind : allKinds)
        if (rawValue(kind) == raw) return kind;
    return std::nullopt;
}

QString Permissions::title(Kind kind) {
    switch (kind) {
    case Kind::screen: return onWayland() ? tr("Screen sharing (desktop portal)") : tr("Screen capture on X11");
    case Kind::accessibility: return tr("Accessibility bus");
    case Kind::inputMonitoring:
        return onWayland() ? tr("Clicks and keys (input devices)") : tr("Keyboard and mouse (X Input)");
    case Kind::microphone: return tr("Microphone");
    case Kind::camera: return tr("Camera");
    case Kind::speech: return tr("Speech model");
    }
    return {};
}

QString Permissions::purpose(Kind kind) {
    switch (kind) {
    case Kind::screen: return tr("Required to capture your screen.");
    case Kind::accessibility:
        return tr("Lets auto-zoom see which button or field you clicked, and names guide steps.");
    case Kind::inputMonitoring:
        return tr("Detects typing and shortcuts for typing-aware zoom. Typed characters are never stored.");
    case Kind::microphone: return tr("Records your narration.");
    case Kind::camera: return tr("Records your camera bubble.");
    case Kind::speech: return tr("Transcribes narration on this computer for captions and transcript editing.");
    }
    return {};
}

QString Permissions::howToGrant(Kind kind) {
    switch (kind) {
    case Kind::screen:
        if (onWayland())
            return tr("Vistrel records Wayland sessions through the desktop portal's screen sharing and PipeWire. "
                      "Install xdg-desktop-portal with your desktop's portal (xdg-desktop-portal-gnome, -kde or -wlr) "
                      "and PipeWire, then try again. The desktop asks once which screen to share.");
        return tr("Vistrel records X11 sessions with the Composite and MIT-SHM extensions. Log in to an X11 "
                  "(Xorg) session to record your screen.");
    case Kind::accessibility:
        return tr("Turn on assistive technologies in your desktop's accessibility settings, then try again.");
    case Kind::inputMonitoring:
        if (onWayland())
            return tr("On Wayland only the window in front sees clicks and keys; Vistrel reads them from the input "
                      "devices. An administrator adds you to the “input” group with “sudo usermod -aG input "
                      "$USER”; log out and back in afterwards.");
        return tr("Vistrel needs the X Input extension 2.2 or later. Log in to an X11 (Xorg) session.");
    case Kind::microphone:
        return tr("No microphone was found. Connect one and check it in your desktop's sound settings.");
    case Kind::camera:
        return tr("No camera can be read. Connect one and make sure your account may use video devices "
                  "(usually the “video” group).");
    case Kind::speech:
        return tr("Install the English speech model (the “pocketsphinx-en-us” package) with your package manager.");
    }
    return {};
}

QString Permissions::finding(Kind kind, bool granted) {
    switch (kind) {
    case Kind::screen:
        if (onWayland())
            return granted ? tr("The desktop portal offers screen sharing.")
                           : tr("No desktop portal offers screen sharing in this session.");
        return granted ? tr("This display offers the Composite and MIT-SHM extensions.")
                       : tr("This display lacks the Composite or MIT-SHM extension, or this is not an X11 session.");
    case Kind::accessibility:
        return granted ? tr("Assistive technologies are on: the accessibility bus answers.")
                       : tr("Assistive technologies are off, or no accessibility bus runs in this session.");
    case Kind::inputMonitoring:
        if (onWayland())
            return finding(granted ? InputDeviceAccess::readable : InputDeviceAccess::notInGroup);
        return granted ? tr("This display offers X Input 2.2 or later.")
                       : tr("This display lacks X Input 2.2, or this is not an X11 session.");
    case Kind::microphone:
        return granted ? tr("The sound server lists a microphone.") : tr("The sound server lists no microphone.");
    case Kind::camera:
        return granted ? tr("A video device in /dev can be read.") : tr("No video device in /dev can be read.");
    case Kind::speech:
        return granted ? tr("The English speech model is installed.") : tr("The English speech model is not installed.");
    }
    return {};
}

QString Permissions::rawValue(Check check) {
    switch (check) {
    case Check::inputGroup: return QStringLiteral("inputGroup");
    case Check::secretService: return QStringLiteral("secretService");
    case Check::soundServer:
        return QStringLiteral("soundServer");
    }
    return {};
}

QString Permissions::title(Check check) {
    switch (check) {
    case Check::inputGroup: return tr("Input devices");
    case Check::secretService: return tr("Keyring (secret service)");
    case Check::soundServer:
        return tr("Sound server");
    }
    return {};
}

QString Permissions::purpose(Check check) {
    switch (check) {
    case Check::inputGroup:
        return tr("Lets typing-aware zoom read the keyboard directly where X Input is not offered.");
    case Check::secretService: return tr("Keeps the secret key of your own storage for share links.");
    case Check::soundServer:
        return tr("Records your narration and the sound this computer plays.");
    }
    return {};
}

QString Permissions::finding(Check check, bool passes) {
    switch (check) {
    case Check::inputGroup:
        return finding(passes ? InputDeviceAccess::readable : InputDeviceAccess::notInGroup);
    case Check::secretService:
        return passes ? tr("A secret service answers on the session bus.")
                      : tr("No secret service answers on the session bus.");
    case Check::soundServer:
        return passes ? tr("A PulseAudio sound server answers.")
                      : tr("No sound server is running: no microphone can be recorded.");
    }
    return {};
}

QString Permissions::howToFix(Check check) {
    switch (check) {
    case Check::inputGroup:
        return onWayland() ? tr("Needed on Wayland for clicks and keys. An administrator adds you with “sudo usermod "
                                "-aG input $USER”; log out and back in afterwards.")
                           : tr("Only needed outside X11 sessions. An administrator adds you with “sudo usermod -aG input "
                                "$USER”; log out and back in afterwards.");
    case Check::secretService:
        return tr("Install and start a keyring such as GNOME Keyring (the “gnome-keyring” package) or KWallet with "
                  "its secret service turned on, then check again.");
    case Check::soundServer:
        return tr(
            "Start PulseAudio, or PipeWire with its PulseAudio service (the “pipewire-pulse” package), then "
            "check again.");
    }
    return {};
}

QString Permissions::finding(InputDeviceAccess access) {
    switch (access) {
    case InputDeviceAccess::readable: return tr("Your account may read the input devices.");
    case InputDeviceAccess::noDevices:
        return tr("This session shows no input devices at all (nothing in /dev/input), as in a remote or virtual "
                  "session.");
    case InputDeviceAccess::notInGroup:
        return tr("The input devices can't be read: your account isn't in the “input” group.");
    case InputDeviceAccess::groupFromNextLogin:
        return tr("Your account was added to the “input” group after this session began, so it can't read the "
                  "input devices yet.");
    case InputDeviceAccess::refused:
        return tr("The input devices can't be read, though your account is in the “input” group.");
    }
    return {};
}

QString Permissions::howToFix(InputDeviceAccess access) {
    switch (access) {
    case InputDeviceAccess::readable: return {};
    case InputDeviceAccess::noDevices:
        return tr("Clicks and keys can't be recorded in this session; takes still record the screen and the "
                  "pointer. For guide steps, add them from shots in the Guide.");
    case InputDeviceAccess::notInGroup: return howToFix(Check::inputGroup);
    case InputDeviceAccess::groupFromNextLogin: return tr("Log out and back in, then check again.");
    case InputDeviceAccess::refused:
        return tr("This system keeps its input devices even from the “input” group. Ask your administrator who may "
                  "read them.");
    }
    return {};
}

Permissions::Permissions(std::shared_ptr<PermissionProbes> probes, QObject* parent)
    : QObject(parent), probes_(std::move(probes)) {}

void Permissions::refresh() {
    for (const Kind kind : allKinds) granted_[kind] = probes_->isGranted(kind);
    emit grantedChanged();
}

void Permissions::refreshChecks() {
    for (const Check check : allChecks) passing_[check] = probes_->passes(check);
    inputDeviceAccess_ = probes_->inputDeviceAccess();
    emit grantedChanged();
}

bool Permissions::isGranted(Kind kind) const {
    const auto found = granted_.find(kind);
    return found != granted_.end() && found->second;
}

bool Permissions::passes(Check check) const {
    const auto found = passing_.find(check);
    return found != passing_.end() && found->second;
}

bool Permissions::check(Check check) {
    const bool passes = probes_->passes(check);
    if (check == Check::inputGroup) inputDeviceAccess_ = probes_->inputDeviceAccess();
    const auto [entry, added] = passing_.try_emplace(check, passes);
    if (added || entry->second != passes) {
        entry->second = passes;
        emit grantedChanged();
    }
    return passes;
}

bool Permissions::check(Kind kind) {
    const bool granted = probes_->isGranted(kind);
    const auto [entry, added] = granted_.try_emplace(kind, granted);
    if (added || entry->second != granted) {
        entry->second = granted;
        emit grantedChanged();
    }
    return granted;
}

void Permissions::request(Kind kind) {
    if (kind == Kind::accessibility) probes_->enableAccessibility();
    if (!probes_->isGranted(kind)) emit helpRequested(kind);
    refresh();
}

} // namespace vistrel

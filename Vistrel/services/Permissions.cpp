#include "Vistrel/services/Permissions.h"

#include <utility>

namespace vistrel {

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
    case Kind::screen: return tr("Screen capture on X11");
    case Kind::accessibility: return tr("Accessibility bus");
    case Kind::inputMonitoring: return tr("Keyboard and mouse (X Input)");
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
        return tr("Vistrel records X11 sessions with the Composite and MIT-SHM extensions. Log in to an X11 "
                  "(Xorg) session to record your screen.");
    case Kind::accessibility:
        return tr("Turn on assistive technologies in your desktop's accessibility settings, then try again.");
    case Kind::inputMonitoring:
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

Permissions::Permissions(std::shared_ptr<PermissionProbes> probes, QObject* parent)
    : QObject(parent), probes_(std::move(probes)) {}

void Permissions::refresh() {
    for (const Kind kind : allKinds) granted_[kind] = probes_->isGranted(kind);
    emit grantedChanged();
}

bool Permissions::isGranted(Kind kind) const {
    const auto found = granted_.find(kind);
    return found != granted_.end() && found->second;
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

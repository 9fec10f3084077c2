#pragma once

// The probes of a desktop session. On X11 screen capture needs the display's Composite and MIT-SHM
// extensions, input monitoring XInput 2.2 or later; on Wayland screen capture needs the desktop
// portal's ScreenCast, and clicks and keys can only be read from the input devices themselves
// (readable /dev/input/event* nodes). Everywhere accessibility AT-SPI switched on, the
// microphone a PulseAudio source, the camera a readable /dev/video* node and speech recognition
// the installed English PocketSphinx model. The input devices check reads the nodes, and when
// none can be read, says why from the "input" group; the keyring is a secret service owning (or
// able to start) org.freedesktop.secrets.

#include "Vistrel/platform/DesktopSession.h"
#include "Vistrel/platform/PermissionProbes.h"

#include <QString>

#include <optional>

namespace vistrel {

class LinuxPermissionProbes final : public PermissionProbes {
public:
    static QString defaultSpeechModelFolder();

    // `display` empty means $DISPLAY; the folders are where cameras and the speech model are looked for.
    explicit LinuxPermissionProbes(QString display = {}, SessionKind session = SessionKind::x11,
                                   QString deviceFolder = QStringLiteral("/dev"),
                                   QString speechModelFolder = defaultSpeechModelFolder());

    bool isGranted(PermissionKind kind) override;
    bool passes(DesktopCheck check) override;
    InputDeviceAccess inputDeviceAccess() override;
    void enableAccessibility() override;

private:
    bool accessibilityEnabled() const;
    bool accessibilityStatus(std::optional<bool> enable) const;
    bool screenCaptureAvailable() const;
    bool inputMonitoringAvailable() const;
    bool cameraReadable() const;
    InputDeviceAccess inputDevices() const;
    bool inInputGroup() const;
    bool listedInInputGroup() const;
    bool secretServiceAvailable() const;

    QString display_;
    SessionKind session_;
    QString deviceFolder_;
    QString speechModelFolder_;
};

} // namespace vistrel

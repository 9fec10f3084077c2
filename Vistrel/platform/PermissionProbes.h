#pragma once

// What the desktop lets the application do, probed rather than asked: there is no per-application
// consent store, so each capability is granted when the session offers it.

namespace vistrel {

enum class PermissionKind { screen, accessibility, inputMonitoring, microphone, camera, speech };

// What else the session is checked for, shown beside the capabilities in the settings: reading
// input devices directly (the "input" group, for sessions without X Input), a secret service
// on the session bus (where the keyring keeps the storage credentials) and a running sound server
// (without one no microphone can be recorded).
enum class DesktopCheck { inputGroup, secretService, soundServer };

// Whether the input devices can be read, and what stands in the way when not: none to read (a
// remote or virtual session), an account outside the "input" group, one added to it after this
// session began, or devices kept even from that group.
enum class InputDeviceAccess { readable, noDevices, notInGroup, groupFromNextLogin, refused };

class PermissionProbes {
public:
    virtual ~PermissionProbes() = default;
    // Reads the current state; never prompts and never changes anything.
    virtual bool isGranted(PermissionKind kind) = 0;
    // Whether the session passes the check now; never prompts and never changes anything.
    virtual bool passes(DesktopCheck check) = 0;
    // Why `DesktopCheck::inputGroup` passes or not; the same rules.
    virtual InputDeviceAccess inputDeviceAccess() {
        return passes(DesktopCheck::inputGroup) ? InputDeviceAccess::readable : InputDeviceAccess::notInGroup;
    }
    // Switches the desktop's accessibility interface on; the only capability that can be asked for.
    virtual void enableAccessibility() = 0;
};

} // namespace vistrel

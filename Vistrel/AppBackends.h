#pragma once

// The composition root's backends: every desktop backend the application uses is built here, once,
// at start-up (X11 through XCB, PulseAudio, V4L2 cameras, AT-SPI, D-Bus, a language model server
// on this computer, and the facilities this desktop lacks: device screens) and handed out as its platform
// interface. Nothing else in the application names a backend; tests pass the doubles of
// platform/testing instead, and rig tests build this with the rig's display. Main thread only;
// it must outlive everything it hands out.

#include "Vistrel/platform/DesktopSession.h"
#include "Vistrel/platform/OwnWindows.h"
#include "Vistrel/recording/RecordingController.h"

#include <QString>

#include <memory>

namespace vistrel {

class AccessibleTree;
class ApplicationLauncher;
class WindowStack;
class AudioOutput;
class CaptionTranslator;
class CaptureDevices;
class DesktopCompositing;
class DesktopNotifications;
class DeviceScreens;
class ElementLocator;
class FileReveal;
class FolderChangeWatcher;
class HotKeyGrabber;
class Keychain;
class LanguageModel;
class PowerSource;
class PermissionProbes;
class PointerSnapshot;
class ScreenGrabber;
class SyntheticEvents;
class WindowSizer;

class AppBackends {
public:
    // `display` empty probes the session (DesktopSession) and, on X11, takes $DISPLAY; a display
    // given is an X11 one. `ownWindows` are kept out of every recording. The choice is logged.
    explicit AppBackends(OwnWindows& ownWindows = OwnWindows::shared(), QString display = {});
    AppBackends(OwnWindows& ownWindows, QString display, SessionKind session);
    ~AppBackends();
    AppBackends(const AppBackends&) = delete;
    AppBackends& operator=(const AppBackends&) = delete;

    // The kind of session the backends were chosen for.
    SessionKind session() const;

    // Sets the screen sources, devices, input, element look-up and system events of a recorder.
    void fill(RecordingController::Environment& env);

    // The displays and windows that can be recorded (the record panel's and links' targets).
    ScreenGrabber& grabber() const;
    // The pointer's picture and place now, for shots that show it.
    PointerSnapshot& pointerSnapshot() const;
    // A watch of the desktop's presses that grabs nothing (Ctrl-clicks on click-through pins);
    // none on a desktop that tells no program of the others' input.
    std::unique_ptr<InputEventSource> makeClickWatch() const;
    // The microphones and cameras (the record panel's pickers, links, the microphone test).
    CaptureDevices& devices() const;
    // Attached devices' screens; this desktop has none.
    DeviceScreens& deviceScreens() const;
    WindowSizer& windowSizer() const;
    DesktopCompositing& compositing() const;
    // What recording scripts drive the desktop with.
    ApplicationLauncher& launcher() const;
    SyntheticEvents& syntheticEvents() const;
    AccessibleTree& accessibleTree() const;
    // The elements under screen points (the area selector's highlight).
    ElementLocator& elementLocator() const;
    // How the display server stacks the windows; none where it does not tell (Wayland).
    WindowStack* windowStack() const;
    // Shared with the services that keep them (Permissions, HotKeys, the editor windows).
    std::shared_ptr<PermissionProbes> permissionProbes() const;
    std::shared_ptr<HotKeyGrabber> hotKeyGrabber() const;
    std::shared_ptr<FileReveal> fileReveal() const;
    // Tells the editor windows when another program changes a project package.
    std::shared_ptr<FolderChangeWatcher> folderWatcher() const;
    // The desktop's notifications, for exports that end while Vistrel is in the background.
    std::shared_ptr<DesktopNotifications> notifications() const;
    // Translates caption lines; this system has no engine, so it says translation is unavailable.
    std::shared_ptr<CaptionTranslator> captionTranslator() const;
    // The language model the assistant may plan with: a model server the user runs on this
    // computer (Settings › Assistant); while none answers, the built-in planner does.
    std::shared_ptr<LanguageModel> languageModel() const;
    // Whether the computer runs on battery or saves power (UPower, power-profiles-daemon).
    std::shared_ptr<PowerSource> powerSource() const;
    // The desktop's secret service, for the storage secret key.
    std::shared_ptr<Keychain> keychain() const;
    // A sound output of its own for one editor window's player.
    std::shared_ptr<AudioOutput> makeAudioOutput() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace vistrel

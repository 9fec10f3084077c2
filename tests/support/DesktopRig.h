#pragma once

// A private desktop for one test: an Xvfb display (1920 × 1080 × 24, with COMPOSITE and RANDR),
// a private D-Bus session bus, and a PulseAudio server with a null sink playing a 440 Hz sine at
// half of full scale and a source of that sound (the default source, "rigsine"), all under a
// fresh 0700 runtime folder. Everything starts in the constructor (each server within 15 s) and
// stops in the destructor, so a test asks for a rig on its stack:
//
//     DesktopRig rig;                                  // throws std::runtime_error naming what failed
//     DesktopRig rig(DesktopRig::Options{.sound = false, .accessibility = true});
//     DesktopRig rig(DesktopRig::Options{.windowManager = true});      // openbox manages the windows
//     xcb_connect(rig.display().toLocal8Bit(), nullptr);  // ":N"
//     SyntheticInput input(rig.display());             // XTest clicks and keys (SyntheticInput.h)
//     child.setProcessEnvironment(rig.environment());  // a Qt child with QT_QPA_PLATFORM=xcb shows there
//
// While the rig lives, this process's DISPLAY, DBUS_SESSION_BUS_ADDRESS, XDG_RUNTIME_DIR and
// PULSE_SERVER name its servers (the old values come back afterwards), so libpulse and D-Bus
// clients of the test reach them; environment() gives the same variables for child processes.
// Accessibility starts the AT-SPI bus launcher; org.a11y.Status IsEnabled stays false until a test
// sets it. Works as root. One rig at a time per process; tests in parallel processes each get
// their own display (Xvfb picks a free one).

#include <QProcessEnvironment>
#include <QString>

#include <memory>

namespace vistrel {

class DesktopRig {
public:
    struct Options {
        bool sound = true;
        // Starts the accessibility bus (AT-SPI) on the rig's session bus.
        bool accessibility = false;
        // Runs openbox on the display, for tests where stacking, focus, placement or modality
        // matter (a bare X server raises nothing and never keeps a child above its parent).
        bool windowManager = false;
    };

    static constexpr int kWidth = 1920;
    static constexpr int kHeight = 1080;
    static constexpr double kSineFrequency = 440;
    static inline const QString sinkName = QStringLiteral("rig");
    static inline const QString sineSourceName = QStringLiteral("rigsine");

    explicit DesktopRig(Options options);
    DesktopRig() : DesktopRig(Options{}) {}
    ~DesktopRig();
    DesktopRig(const DesktopRig&) = delete;
    DesktopRig& operator=(const DesktopRig&) = delete;

    QString display() const;
    // The X server's process id, to check that it has ended after the rig is gone.
    qint64 xServerProcessId() const;
    QString busAddress() const;
    QString runtimeDir() const;
    // Ends the sound server at once (SIGKILL), as a crash would; answers once it has gone, false
    // without sound or when it did not end.
    bool killSoundServer() const;
    // "unix:<runtime folder>/pulse/native"; empty without sound.
    QString pulseServer() const;
    QProcessEnvironment environment() const;
    // Switches the desktop's accessibility on (org.a11y.Status IsEnabled), as a screen reader
    // would; answers whether the accessibility bus took it. Needs Options::accessibility.
    bool switchAccessibilityOn() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace vistrel

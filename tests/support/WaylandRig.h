#pragma once

// A private Wayland desktop for one test: a compositor with one output of kWidth × kHeight, a
// private D-Bus session bus, PipeWire with WirePlumber, and the desktop portal (under sway with its
// wlroots backend, set to share the output without asking). Everything starts in the constructor (each
// within 15 s) and stops in the destructor:
//
//     WaylandRig rig;                          // throws std::runtime_error naming what failed
//     WaylandRig bare(WaylandRig::Options{.desktopPortal = false}); // no portal on the bus
//     rig.swaymsg({"exec", "foot"});           // drive sway through its own IPC
//     QImage shown = rig.screenshot();         // the compositor's own picture
//
// The compositor is a tiling one, sway (headless wlroots, WLR_RENDERER=pixman), or a stacking
// one, weston with its desktop shell. Weston's headless output has no seat, so the rig runs
// weston's X11 output instead, one undecorated window filling a private Xvfb screen: a pointer
// moved there through XTest is weston's pointer (WaylandPointer does so). Weston runs with its
// debug protocol, which lets its screenshooter take the output and tells where every window is
// (`sceneGraph`).
//
// While the rig lives, this process's WAYLAND_DISPLAY, DBUS_SESSION_BUS_ADDRESS and
// XDG_RUNTIME_DIR name its servers (the old values come back afterwards), DISPLAY is unset and
// PULSE_SERVER names the rig's sound server or none.
// Sway refuses to run as root, so under root it runs as "nobody". PipeWire and the
// portal run, but on a host without a render node (/dev/dri) the wlroots portal of this release
// starts no stream (it insists on a DMA-BUF format the software renderer cannot offer):
// PipeWireFrameSource plays recorded pictures through the same PipeWire instead.

#include <QImage>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <ostream>

namespace vistrel {

class WaylandRig {
public:
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 720;
    static inline const QString outputName = QStringLiteral("HEADLESS-1");

    enum class Compositor { sway, weston };

    struct Options {
        Compositor compositor = Compositor::sway;
        // The desktop portal, with its wlroots backend under sway (weston has none); off, a test
        // may put a portal of its own on the bus.
        bool desktopPortal = true;
        // PipeWire's PulseAudio server (pipewire-pulse) with one virtual microphone, `microphoneName`,
        // as a Wayland desktop's sound server is.
        bool soundServer = false;
    };
    static inline const QString microphoneName = QStringLiteral("rig-microphone");

    // "sway", "weston": a test's name for the compositor it runs on.
    static const char* name(Compositor compositor) { return compositor == Compositor::sway ? "sway" : "weston"; }

    explicit WaylandRig(Options options);
    WaylandRig() : WaylandRig(Options{}) {}
    ~WaylandRig();
    WaylandRig(const WaylandRig&) = delete;
    WaylandRig& operator=(const WaylandRig&) = delete;

    QProcessEnvironment environment() const;
    QString runtimeDir() const;
    Compositor compositor() const;
    // The X display weston's output is a window on; empty under sway.
    QString xDisplay() const;
    // Runs swaymsg with these arguments; answers whether it succeeded.
    bool swaymsg(const QStringList& arguments) const;
    // The same, answering what it wrote (JSON for "-t get_tree"); none when it failed.
    std::optional<QByteArray> swaymsgReply(const QStringList& arguments) const;
    // Weston's description of its outputs, layers and windows (`weston-debug scene-graph`);
    // none under sway or when it failed.
    std::optional<QByteArray> sceneGraph() const;
    // The output as the compositor shows it now (grim, or weston's screenshooter); null when
    // that fails.
    QImage screenshot() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

// A test's parameter named as the compositor is.
inline void PrintTo(WaylandRig::Compositor compositor, std::ostream* out) { *out << WaylandRig::name(compositor); }

} // namespace vistrel

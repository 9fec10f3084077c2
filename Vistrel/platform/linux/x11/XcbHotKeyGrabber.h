#pragma once

// Hot keys on an X11 display: passive key grabs on the root window through a connection of our
// own, read on the main thread's event loop. Each chord is grabbed four times, with and without
// Caps Lock (Lock) and Num Lock (Mod2), so the lock keys do not disable it; a BadAccess answer to
// any of the four means another client holds the chord. Chords the server acts on itself
// (Ctrl+Alt+F1…F12 switch consoles) are refused too: they would never reach us. Control, Alt, Shift and Super are the
// core modifiers Control, Mod1, Shift and Mod4. Key positions come from the server's XKB layout,
// read once at start; without a display nothing can be grabbed and keys are named by the US
// layout.

#include "Vistrel/platform/HotKeyGrabber.h"

#include <QString>

#include <map>
#include <memory>

class QSocketNotifier;
struct xcb_connection_t;

namespace vistrel {

class XkbKeyboardLayout;

class XcbHotKeyGrabber final : public HotKeyGrabber {
    Q_OBJECT
public:
    // `display` as in DISPLAY (":1"); empty takes DISPLAY.
    explicit XcbHotKeyGrabber(const QString& display = {}, QObject* parent = nullptr);
    ~XcbHotKeyGrabber() override;

    // Whether the display answered; without it every grab is refused.
    bool isConnected() const { return connection_ != nullptr; }

    bool grab(std::uint32_t id, std::uint32_t keyCode, KeyNames::Modifiers modifiers) override;
    void release(std::uint32_t id) override;
    std::uint32_t keysym(std::uint32_t keyCode) const override;
    std::optional<std::uint32_t> keyCodeForScanCode(std::uint32_t scanCode) const override;

private:
    struct Grab {
        std::uint8_t xKeycode = 0;
        std::uint16_t modifiers = 0;
        bool down = false;
    };

    void ungrab(const Grab& grab);
    // Handles every event the connection has queued; called when the socket has data and after
    // each request that may have queued events while waiting for its answer.
    void readEvents();

    xcb_connection_t* connection_ = nullptr;
    std::uint32_t root_ = 0;
    std::unique_ptr<XkbKeyboardLayout> layout_;
    std::map<std::uint32_t, Grab> grabs_;
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace vistrel

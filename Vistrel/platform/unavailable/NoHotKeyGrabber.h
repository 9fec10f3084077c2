#pragma once

// Hot keys on a desktop that lets no application watch for chords (Wayland without the shortcuts
// portal): every grab is refused, and the settings show instead the command each action's
// desktop shortcut should run. Keys are named by the US layout.

#include "Vistrel/platform/HotKeyGrabber.h"

#include <memory>

namespace vistrel {

class XkbKeyboardLayout;

class NoHotKeyGrabber final : public HotKeyGrabber {
    Q_OBJECT
public:
    explicit NoHotKeyGrabber(QObject* parent = nullptr);
    ~NoHotKeyGrabber() override;

    Reach reach() const override { return Reach::none; }
    bool grab(std::uint32_t, std::uint32_t, KeyNames::Modifiers) override { return false; }
    void release(std::uint32_t) override {}
    std::uint32_t keysym(std::uint32_t keyCode) const override;
    std::optional<std::uint32_t> keyCodeForScanCode(std::uint32_t scanCode) const override;

private:
    std::unique_ptr<XkbKeyboardLayout> layout_;
};

} // namespace vistrel

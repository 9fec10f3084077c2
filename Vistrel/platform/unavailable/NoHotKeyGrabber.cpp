#include "Vistrel/platform/unavailable/NoHotKeyGrabber.h"

#include "Vistrel/platform/linux/xkb/XkbKeyboardLayout.h"

namespace vistrel {

NoHotKeyGrabber::NoHotKeyGrabber(QObject* parent) : HotKeyGrabber(parent), layout_(XkbKeyboardLayout::usLayout()) {}

NoHotKeyGrabber::~NoHotKeyGrabber() = default;

std::uint32_t NoHotKeyGrabber::keysym(std::uint32_t keyCode) const {
    return layout_ ? layout_->keysym(keyCode) : 0;
}

std::optional<std::uint32_t> NoHotKeyGrabber::keyCodeForScanCode(std::uint32_t scanCode) const {
    // Qt's native scan code on Wayland is the XKB key code, as on X11.
    return layout_ ? layout_->keyCode(scanCode) : std::nullopt;
}

} // namespace vistrel

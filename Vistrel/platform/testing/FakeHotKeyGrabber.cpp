#include "Vistrel/platform/testing/FakeHotKeyGrabber.h"

#include "Vistrel/platform/linux/xkb/XkbKeyboardLayout.h"

namespace vistrel {

FakeHotKeyGrabber::FakeHotKeyGrabber() : layout_(XkbKeyboardLayout::usLayout()) {}

FakeHotKeyGrabber::~FakeHotKeyGrabber() = default;

bool FakeHotKeyGrabber::grab(std::uint32_t id, std::uint32_t keyCode, KeyNames::Modifiers modifiers) {
    ++grabCalls;
    release(id);
    const Chord chord{keyCode, modifiers};
    if (heldElsewhere.contains(chord) || !layout_ || layout_->xKeycode(keyCode) == 0) return false;
    for (const auto& [otherID, other] : grabs)
        if (other == chord) return false;
    grabs[id] = chord;
    return true;
}

void FakeHotKeyGrabber::release(std::uint32_t id) { grabs.erase(id); }

std::uint32_t FakeHotKeyGrabber::keysym(std::uint32_t keyCode) const {
    return layout_ ? layout_->keysym(keyCode) : 0;
}

std::optional<std::uint32_t> FakeHotKeyGrabber::keyCodeForScanCode(std::uint32_t scanCode) const {
    return layout_ ? layout_->keyCode(scanCode) : std::nullopt;
}

bool FakeHotKeyGrabber::press(const Chord& chord) {
    for (const auto& [id, held] : grabs) {
        if (held == chord) {
            emit pressed(id);
            return true;
        }
    }
    return false;
}

} // namespace vistrel

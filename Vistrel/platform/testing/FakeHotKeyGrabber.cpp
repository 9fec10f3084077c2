#include "Vistrel/platform/testing/FakeHotKeyGrabber.h"

#include "Vistrel/platform/linux/xkb/XkbKeyboardLayout.h"

namespace vistrel {

FakeHotKeyGrabber::FakeHotKeyGrabber() : m_layout(XkbKeyboardLayout::usLayout()) {}

FakeHotKeyGrabber::~FakeHotKeyGrabber() = default;

bool FakeHotKeyGrabber::grab(std::uint32_t id, std::uint32_t keyCode, KeyNames::Modifiers modifiers) {
    ++grabCalls;
    release(id);
    const Chord chord{keyCode, modifiers};
    if (heldElsewhere.contains(chord) || !m_layout || m_layout->xKeycode(keyCode) == 0) return false;
    for (const auto& [otherID, other] : grabs)
        if (other == chord) return false;
    grabs[id] = chord;
    return true;
}

void FakeHotKeyGrabber::release(std::uint32_t id) { grabs.erase(id); }

std::uint32_t FakeHotKeyGrabber::keysym(std::uint32_t keyCode) const {
    return m_layout ? m_layout->keysym(keyCode) : 0;
}

std::optional<std::uint32_t> FakeHotKeyGrabber::keyCodeForScanCode(std::uint32_t scanCode) const {
    return m_layout ? m_layout->keyCode(scanCode) : std::nullopt;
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

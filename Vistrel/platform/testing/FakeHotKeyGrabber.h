#pragma once

// A desktop of hot keys for tests: chords listed in `heldElsewhere` are refused as if another
// application held them, `press` fires the id that grabbed a chord, and keys are named by the
// US layout.

#include "Vistrel/platform/HotKeyGrabber.h"

#include <map>
#include <memory>
#include <set>
#include <tuple>

namespace vistrel {

class XkbKeyboardLayout;

class FakeHotKeyGrabber final : public HotKeyGrabber {
    Q_OBJECT
public:
    struct Chord {
        std::uint32_t keyCode = 0;
        KeyNames::Modifiers modifiers;
        std::tuple<std::uint32_t, bool, bool, bool, bool> key() const {
            return {keyCode, modifiers.control, modifiers.alt, modifiers.shift, modifiers.super};
        }
        bool operator<(const Chord& other) const { return key() < other.key(); }
        bool operator==(const Chord& other) const { return key() == other.key(); }
    };

    FakeHotKeyGrabber();
    ~FakeHotKeyGrabber() override;

    std::set<Chord> heldElsewhere;
    // What each id holds now.
    std::map<std::uint32_t, Chord> grabs;
    int grabCalls = 0;
    // How this desktop lets chords reach us.
    Reach desktopReach = Reach::grabbed;

    Reach reach() const override { return desktopReach; }

    bool grab(std::uint32_t id, std::uint32_t keyCode, KeyNames::Modifiers modifiers) override;
    void release(std::uint32_t id) override;
    std::uint32_t keysym(std::uint32_t keyCode) const override;
    std::optional<std::uint32_t> keyCodeForScanCode(std::uint32_t scanCode) const override;

    // Emits `pressed` for the id holding the chord; false when none does.
    bool press(const Chord& chord);

private:
    std::unique_ptr<XkbKeyboardLayout> layout_;
};

} // namespace vistrel

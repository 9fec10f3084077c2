#pragma once

// The one display name of a key, shared by recorded shortcuts and hot-key labels, so a key is
// named alike wherever it shows and a hot key can be recognised among recorded chords. Keys are
// X keysyms at shift level 0 (the unshifted symbol of the key's position).

#include <QString>

#include <cstdint>

namespace vistrel::KeyNames {

// The stored spelling: marks for Return, Tab, Backspace, Escape and Delete, "Space", arrows,
// "F1"…"F12"; a printable key's symbol in upper case; empty for a key without a name.
QString name(std::uint32_t keysym);

// True for Shift, Control, Alt, Super, Meta, Hyper, the lock keys and the level shifts.
bool isModifier(std::uint32_t keysym);

struct Modifiers {
    bool control = false;
    bool alt = false;
    bool shift = false;
    bool super = false;
    bool operator==(const Modifiers&) const = default;
};
// The chord as the input log stores it: the modifier marks in their fixed order (Control, Alt,
// Shift, Super: U+2303, U+2325, U+21E7, U+2318), then the key's name. A stored spelling, never
// shown as is.
QString chordText(Modifiers modifiers, std::uint32_t keysym);
// The chord as people read it here: "Ctrl+Alt+Shift+Super+R", "Ctrl+Backspace".
QString chordLabel(Modifiers modifiers, std::uint32_t keysym);

} // namespace vistrel::KeyNames

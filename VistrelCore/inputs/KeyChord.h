#pragma once

// A key chord as "key" steps of a recording script write it: modifier words and a key name
// joined by "+", the key last ("cmd+shift+s", "⌘+⇧+S", "ctrl+alt+delete").
//
// `keyCode` is the layout-independent virtual key code of the key on a US keyboard; the script
// runner translates it for the display server. `command` is the primary shortcut modifier: on
// Linux it is pressed as Ctrl, so "cmd+s" and "ctrl+s" reach an application alike. The chord
// keeps the two apart because it records what the script says, not what the runner presses.

#include <QHash>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace vistrel {

struct KeyChord {
    std::uint16_t keyCode = 0;
    bool command = false;
    bool shift = false;
    bool option = false;
    bool control = false;

    bool operator==(const KeyChord&) const = default;

    // Case-insensitive; absent when the text is not a valid chord.
    static std::optional<KeyChord> parse(QStringView text);

    // Lower-case key names and their virtual key codes; several names share a code.
    static const QHash<QString, std::uint16_t>& keyCodes();
};

} // namespace vistrel

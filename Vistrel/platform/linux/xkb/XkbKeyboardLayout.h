#pragma once

// A keyboard layout read through xkbcommon: which X key code sits at a stored key position, and
// which keysym that key types at shift level 0 (the symbol key names are made from). Read once;
// not thread-safe.

#include "Vistrel/platform/KeyNames.h"
#include "Vistrel/platform/linux/xkb/SessionKeyboardLayout.h"

#include <QByteArray>

#include <cstdint>
#include <memory>
#include <optional>

struct xkb_context;
struct xkb_keymap;
struct xcb_connection_t;

namespace vistrel {

class XkbKeyboardLayout {
public:
    // The layout of the X server's core keyboard on `connection`; none when the server lacks XKB.
    static std::unique_ptr<XkbKeyboardLayout> fromConnection(xcb_connection_t* connection);
    // The standard US layout on evdev key codes, for when no display can be asked.
    static std::unique_ptr<XkbKeyboardLayout> usLayout();
    // The named layout on evdev key codes (empty rules and model are the standard ones); none when
    // xkbcommon cannot build it.
    static std::unique_ptr<XkbKeyboardLayout> fromNames(const SessionKeyboardLayout::Names& names);
    // The session's layout where it names one (SessionKeyboardLayout::find) and xkbcommon builds
    // it, else the US layout.
    static std::unique_ptr<XkbKeyboardLayout> sessionLayout();

    ~XkbKeyboardLayout();
    XkbKeyboardLayout(const XkbKeyboardLayout&) = delete;
    XkbKeyboardLayout& operator=(const XkbKeyboardLayout&) = delete;

    // The X key code at the stored position; 0 when the layout has no key there.
    std::uint32_t xKeycode(std::uint32_t keyCode) const;
    // The keysym of that key at level 0 of the first group; 0 when none.
    std::uint32_t keysym(std::uint32_t keyCode) const;
    // The keysym that key types with these modifiers held, in the first group; 0 when none.
    std::uint32_t keysym(std::uint32_t keyCode, KeyNames::Modifiers modifiers) const;
    // The keysym an input device's key (an evdev KEY_* code) types at level 0 of the first group;
    // 0 when none.
    std::uint32_t evdevKeysym(std::uint32_t evdevCode) const;
    // The stored position of an X key code; none for a key without a position number.
    std::optional<std::uint32_t> keyCode(std::uint32_t xKeycode) const;

private:
    XkbKeyboardLayout(xkb_context* context, xkb_keymap* keymap);

    xkb_context* context_;
    xkb_keymap* keymap_;
};

} // namespace vistrel

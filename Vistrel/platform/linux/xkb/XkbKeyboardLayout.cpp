#include "Vistrel/platform/linux/xkb/XkbKeyboardLayout.h"

#include "Vistrel/platform/KeyPositions.h"

#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

namespace vistrel {

std::unique_ptr<XkbKeyboardLayout> XkbKeyboardLayout::fromConnection(xcb_connection_t* connection) {
    if (!connection) return nullptr;
    if (!xkb_x11_setup_xkb_extension(connection, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                                     XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, nullptr, nullptr))
        return nullptr;
    const std::int32_t device = xkb_x11_get_core_keyboard_device_id(connection);
    if (device < 0) return nullptr;
    xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    if (!context) return nullptr;
    xkb_keymap* keymap = xkb_x11_keymap_new_from_device(context, connection, device, XKB_KEYMAP_COMPILE_NO_FLAGS);
    if (!keymap) {
        xkb_context_unref(context);
        return nullptr;
    }
    return std::unique_ptr<XkbKeyboardLayout>(new XkbKeyboardLayout(context, keymap));
}

std::unique_ptr<XkbKeyboardLayout> XkbKeyboardLayout::usLayout() {
    // No include paths from the environment, so every machine names keys alike.
    xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES);
    if (!context) return nullptr;
    const xkb_rule_names names{"evdev", "pc105", "us", "", ""};
    xkb_keymap* keymap = xkb_keymap_new_from_names(context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
    if (!keymap) {
        xkb_context_unref(context);
        return nullptr;
    }
    return std::unique_ptr<XkbKeyboardLayout>(new XkbKeyboardLayout(context, keymap));
}

std::unique_ptr<XkbKeyboardLayout> XkbKeyboardLayout::fromNames(const SessionKeyboardLayout::Names& names) {
    // The names are given whole: none of them comes from this process's environment instead.
    xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES);
    if (!context) return nullptr;
    const QByteArray rules = names.rules.isEmpty() ? QByteArrayLiteral("evdev") : names.rules.toUtf8();
    const QByteArray model = names.model.isEmpty() ? QByteArrayLiteral("pc105") : names.model.toUtf8();
    const QByteArray layout = names.layout.toUtf8();
    const QByteArray variant = names.variant.toUtf8();
    const QByteArray options = names.options.toUtf8();
    const xkb_rule_names ruleNames{rules.constData(), model.constData(), layout.constData(), variant.constData(),
                                   options.constData()};
    xkb_keymap* keymap = xkb_keymap_new_from_names(context, &ruleNames, XKB_KEYMAP_COMPILE_NO_FLAGS);
    if (!keymap) {
        xkb_context_unref(context);
        return nullptr;
    }
    return std::unique_ptr<XkbKeyboardLayout>(new XkbKeyboardLayout(context, keymap));
}

std::unique_ptr<XkbKeyboardLayout> XkbKeyboardLayout::sessionLayout() {
    if (const std::optional<SessionKeyboardLayout::Names> names = SessionKeyboardLayout::find())
        if (std::unique_ptr<XkbKeyboardLayout> layout = fromNames(*names)) return layout;
    return usLayout();
}

XkbKeyboardLayout::XkbKeyboardLayout(xkb_context* context, xkb_keymap* keymap)
    : context_(context), keymap_(keymap) {}

XkbKeyboardLayout::~XkbKeyboardLayout() {
    xkb_keymap_unref(keymap_);
    xkb_context_unref(context_);
}

std::uint32_t XkbKeyboardLayout::xKeycode(std::uint32_t keyCode) const {
    const QByteArray name = KeyPositions::xkbName(keyCode);
    if (name.isEmpty()) return 0;
    const xkb_keycode_t code = xkb_keymap_key_by_name(keymap_, name.constData());
    return code == XKB_KEYCODE_INVALID ? 0 : code;
}

std::uint32_t XkbKeyboardLayout::keysym(std::uint32_t keyCode) const {
    const std::uint32_t code = xKeycode(keyCode);
    if (code == 0) return 0;
    const xkb_keysym_t* symbols = nullptr;
    const int count = xkb_keymap_key_get_syms_by_level(keymap_, code, 0, 0, &symbols);
    return count > 0 ? symbols[0] : 0;
}

std::uint32_t XkbKeyboardLayout::keysym(std::uint32_t keyCode, KeyNames::Modifiers modifiers) const {
    const std::uint32_t code = xKeycode(keyCode);
    if (code == 0) return 0;
    xkb_mod_mask_t mask = 0;
    const auto hold = [&](bool held, const char* name) {
        const xkb_mod_index_t index = xkb_keymap_mod_get_index(keymap_, name);
        if (held && index != XKB_MOD_INVALID) mask |= xkb_mod_mask_t(1) << index;
    };
    hold(modifiers.control, XKB_MOD_NAME_CTRL);
    hold(modifiers.alt, XKB_MOD_NAME_ALT);
    hold(modifiers.shift, XKB_MOD_NAME_SHIFT);
    hold(modifiers.super, XKB_MOD_NAME_LOGO);
    xkb_state* state = xkb_state_new(keymap_);
    if (!state) return 0;
    xkb_state_update_mask(state, mask, 0, 0, 0, 0, 0);
    const xkb_keysym_t symbol = xkb_state_key_get_one_sym(state, code);
    xkb_state_unref(state);
    return symbol;
}

std::uint32_t XkbKeyboardLayout::evdevKeysym(std::uint32_t evdevCode) const {
    // XKB key codes are evdev's plus 8.
    const xkb_keysym_t* symbols = nullptr;
    const int count = xkb_keymap_key_get_syms_by_level(keymap_, evdevCode + 8, 0, 0, &symbols);
    return count > 0 ? symbols[0] : 0;
}

std::optional<std::uint32_t> XkbKeyboardLayout::keyCode(std::uint32_t xKeycode) const {
    const char* name = xkb_keymap_key_get_name(keymap_, xKeycode);
    if (!name) return std::nullopt;
    return KeyPositions::keyCode(QByteArray(name));
}

} // namespace vistrel

#include "Vistrel/platform/linux/x11/XTestSyntheticEvents.h"

#include "Vistrel/platform/linux/x11/XcbConnection.h"
#include "Vistrel/platform/linux/xkb/XkbKeyboardLayout.h"

#include <xcb/xcb_keysyms.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace vistrel {

namespace {

constexpr std::uint32_t kShiftL = 0xffe1, kControlL = 0xffe3, kAltL = 0xffe9;
constexpr std::uint8_t kLeftButton = 1, kWheelUp = 4, kWheelDown = 5;

std::int16_t coordinate(double value) {
    if (!std::isfinite(value)) return 0;
    return std::int16_t(std::clamp(std::lround(value), -32768L, 32767L));
}

} // namespace

struct XTestSyntheticEvents::State {
    XcbConnection connection;
    xcb_key_symbols_t* symbols = nullptr;
    std::unique_ptr<XkbKeyboardLayout> layout;

    explicit State(const QString& display) : connection(display) {
        symbols = xcb_key_symbols_alloc(connection.get());
        layout = XkbKeyboardLayout::fromConnection(connection.get());
    }
    ~State() {
        if (symbols) xcb_key_symbols_free(symbols);
    }

    void sync() {
        std::free(
            xcb_get_input_focus_reply(connection.get(), xcb_get_input_focus(connection.get()), nullptr));
    }

    void fake(std::uint8_t type, std::uint8_t detail, QPointF point = {}) {
        xcb_test_fake_input(connection.get(), type, detail, XCB_CURRENT_TIME,
                            type == XCB_MOTION_NOTIFY ? connection.root() : XCB_NONE, coordinate(point.x()),
                            coordinate(point.y()), 0);
    }

    void key(std::uint8_t code, bool down) { fake(down ? XCB_KEY_PRESS : XCB_KEY_RELEASE, code); }

    // The key code and whether Shift is needed for the keysym in the current map; 0 when none.
    std::pair<std::uint8_t, bool> find(std::uint32_t keysym) {
        const xcb_setup_t* setup = xcb_get_setup(connection.get());
        for (int code = setup->min_keycode; code <= setup->max_keycode; ++code) {
            for (int column = 0; column < 2; ++column) {
                if (xcb_key_symbols_get_keysym(symbols, xcb_keycode_t(code), column) == keysym)
                    return {std::uint8_t(code), column == 1};
            }
        }
        return {0, false};
    }

    // A key code without any keysym, to lend to a character the map lacks; 0 when none is free.
    std::uint8_t spareCode() {
        const xcb_setup_t* setup = xcb_get_setup(connection.get());
        for (int code = setup->max_keycode; code >= setup->min_keycode; --code) {
            bool empty = true;
            for (int column = 0; column < 4 && empty; ++column)
                empty = xcb_key_symbols_get_keysym(symbols, xcb_keycode_t(code), column) == XCB_NO_SYMBOL;
            if (empty) return std::uint8_t(code);
        }
        return 0;
    }

    void remap(std::uint8_t code, std::uint32_t keysym) {
        const xcb_keysym_t pair[2] = {keysym, keysym};
        xcb_change_keyboard_mapping(connection.get(), 1, code, 2, pair);
        sync();
        xcb_key_symbols_free(symbols);
        symbols = xcb_key_symbols_alloc(connection.get());
    }

    void typeKeysym(std::uint32_t keysym) {
        auto [code, shifted] = find(keysym);
        if (code != 0) {
            const auto shift = shifted ? find(kShiftL).first : std::uint8_t(0);
            if (shift) key(shift, true);
            key(code, true);
            key(code, false);
            if (shift) key(shift, false);
            sync();
            return;
        }
        const std::uint8_t spare = spareCode();
        if (spare == 0) return;
        remap(spare, keysym);
        key(spare, true);
        key(spare, false);
        sync();
        remap(spare, XCB_NO_SYMBOL);
    }
};

XTestSyntheticEvents::XTestSyntheticEvents(QString display) : display_(std::move(display)) {}

XTestSyntheticEvents::~XTestSyntheticEvents() = default;

XTestSyntheticEvents::State* XTestSyntheticEvents::state() {
    if (!tried_) {
        tried_ = true;
        try {
            auto state = std::make_unique<State>(display_);
            const xcb_query_extension_reply_t* xtest =
                xcb_get_extension_data(state->connection.get(), &xcb_test_id);
            if (xtest && xtest->present) state_ = std::move(state);
        } catch (const std::exception&) {
            // No display: input goes nowhere.
        }
    }
    return state_.get();
}

std::uint32_t XTestSyntheticEvents::keysym(char32_t codePoint) {
    if (codePoint == U'\n' || codePoint == U'\r') return 0xff0d; // Return
    if (codePoint == U'\t') return 0xff09;                       // Tab
    if ((codePoint >= 0x20 && codePoint <= 0x7e) || (codePoint >= 0xa0 && codePoint <= 0xff))
        return codePoint;
    return 0x01000000 | std::uint32_t(codePoint);
}

std::optional<QPointF> XTestSyntheticEvents::pointerLocation() {
    State* s = state();
    if (!s) return std::nullopt;
    XcbReply<xcb_query_pointer_reply_t> reply(xcb_query_pointer_reply(
        s->connection.get(), xcb_query_pointer(s->connection.get(), s->connection.root()), nullptr));
    if (!reply) return std::nullopt;
    return QPointF(reply->root_x, reply->root_y);
}

void XTestSyntheticEvents::movePointer(QPointF point) {
    if (State* s = state()) {
        s->fake(XCB_MOTION_NOTIFY, 0, point);
        s->sync();
    }
}

void XTestSyntheticEvents::pressLeftButton(QPointF point) {
    if (State* s = state()) {
        s->fake(XCB_MOTION_NOTIFY, 0, point);
        s->fake(XCB_BUTTON_PRESS, kLeftButton);
        s->sync();
    }
}

void XTestSyntheticEvents::releaseLeftButton(QPointF point) {
    if (State* s = state()) {
        s->fake(XCB_MOTION_NOTIFY, 0, point);
        s->fake(XCB_BUTTON_RELEASE, kLeftButton);
        s->sync();
    }
}

void XTestSyntheticEvents::typeCharacter(const QString& character) {
    State* s = state();
    if (!s) return;
    for (const char32_t codePoint : character.toUcs4())
        s->typeKeysym(keysym(codePoint));
}

void XTestSyntheticEvents::pressChord(const KeyChord& chord) {
    State* s = state();
    if (!s || !s->layout) return;
    const std::uint32_t code = s->layout->xKeycode(chord.keyCode);
    if (code == 0 || code > 255) return;
    std::vector<std::uint8_t> modifiers;
    auto hold = [&](bool on, std::uint32_t keysym) {
        const std::uint8_t modifier = on ? s->find(keysym).first : 0;
        if (modifier && std::find(modifiers.begin(), modifiers.end(), modifier) == modifiers.end())
            modifiers.push_back(modifier);
    };
    hold(chord.command || chord.control, kControlL);
    hold(chord.shift, kShiftL);
    hold(chord.option, kAltL);
    for (const std::uint8_t modifier : modifiers)
        s->key(modifier, true);
    s->key(std::uint8_t(code), true);
    s->key(std::uint8_t(code), false);
    for (auto it = modifiers.rbegin(); it != modifiers.rend(); ++it)
        s->key(*it, false);
    s->sync();
}

void XTestSyntheticEvents::scroll(std::int32_t lines) {
    State* s = state();
    if (!s || lines == 0) return;
    const std::uint8_t button = lines > 0 ? kWheelUp : kWheelDown;
    const std::int64_t clicks = std::min<std::int64_t>(std::abs(std::int64_t(lines)), kMaxWheelClicks);
    for (std::int64_t i = 0; i < clicks; ++i) {
        s->fake(XCB_BUTTON_PRESS, button);
        s->fake(XCB_BUTTON_RELEASE, button);
    }
    s->sync();
}

} // namespace vistrel

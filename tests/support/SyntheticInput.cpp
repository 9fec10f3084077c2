#include "tests/support/SyntheticInput.h"

#include <cstdlib>
#include <stdexcept>
#include <vector>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>
#include <xcb/xtest.h>

namespace vistrel {

struct SyntheticInput::State {
    xcb_connection_t* connection = nullptr;
    xcb_window_t root = 0;
    xcb_key_symbols_t* symbols = nullptr;

    void sync() { std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr)); }

    void fake(std::uint8_t type, std::uint8_t detail, std::int16_t x = 0, std::int16_t y = 0) {
        xcb_test_fake_input(connection, type, detail, XCB_CURRENT_TIME, root, x, y, 0);
        sync();
    }

    std::uint8_t keycode(std::uint32_t keysym) {
        xcb_keycode_t* codes = xcb_key_symbols_get_keycode(symbols, keysym);
        if (!codes || codes[0] == XCB_NO_SYMBOL) {
            std::free(codes);
            throw std::runtime_error("synthetic input: no key for keysym " + std::to_string(keysym));
        }
        const std::uint8_t code = codes[0];
        std::free(codes);
        return code;
    }
};

SyntheticInput::SyntheticInput(const QString& display) : state_(std::make_unique<State>()) {
    int screenNumber = 0;
    state_->connection = xcb_connect(display.toLocal8Bit().constData(), &screenNumber);
    if (xcb_connection_has_error(state_->connection))
        throw std::runtime_error("synthetic input: cannot open display " + display.toStdString());
    const xcb_query_extension_reply_t* xtest = xcb_get_extension_data(state_->connection, &xcb_test_id);
    if (!xtest || !xtest->present) throw std::runtime_error("synthetic input: the display has no XTest");
    state_->root = xcb_setup_roots_iterator(xcb_get_setup(state_->connection)).data->root;
    state_->symbols = xcb_key_symbols_alloc(state_->connection);
}

SyntheticInput::~SyntheticInput() {
    if (state_->symbols) xcb_key_symbols_free(state_->symbols);
    xcb_disconnect(state_->connection);
}

void SyntheticInput::moveTo(QPoint point) {
    state_->fake(XCB_MOTION_NOTIFY, 0, std::int16_t(point.x()), std::int16_t(point.y()));
}

void SyntheticInput::click(int button) {
    state_->fake(XCB_BUTTON_PRESS, std::uint8_t(button));
    state_->fake(XCB_BUTTON_RELEASE, std::uint8_t(button));
}

void SyntheticInput::press(int button) { state_->fake(XCB_BUTTON_PRESS, std::uint8_t(button)); }

void SyntheticInput::release(int button) { state_->fake(XCB_BUTTON_RELEASE, std::uint8_t(button)); }

void SyntheticInput::keys(std::initializer_list<std::uint32_t> keysyms) {
    std::vector<std::uint8_t> codes;
    for (const std::uint32_t keysym : keysyms) codes.push_back(state_->keycode(keysym));
    for (const std::uint8_t code : codes) state_->fake(XCB_KEY_PRESS, code);
    for (auto code = codes.rbegin(); code != codes.rend(); ++code) state_->fake(XCB_KEY_RELEASE, *code);
}

void SyntheticInput::holdKey(std::uint32_t keysym) { state_->fake(XCB_KEY_PRESS, state_->keycode(keysym)); }

void SyntheticInput::releaseKey(std::uint32_t keysym) { state_->fake(XCB_KEY_RELEASE, state_->keycode(keysym)); }

void SyntheticInput::type(const QString& text) {
    constexpr std::uint32_t kShift = 0xffe1;
    for (const QChar character : text) {
        // Latin-1 characters are their own keysyms; one the key gives only with Shift ("A", "_")
        // is typed with Shift held.
        const std::uint32_t keysym = character.unicode();
        const std::uint8_t code = state_->keycode(keysym);
        if (xcb_key_symbols_get_keysym(state_->symbols, code, 0) == keysym) {
            keys({keysym});
        } else {
            state_->fake(XCB_KEY_PRESS, state_->keycode(kShift));
            state_->fake(XCB_KEY_PRESS, code);
            state_->fake(XCB_KEY_RELEASE, code);
            state_->fake(XCB_KEY_RELEASE, state_->keycode(kShift));
        }
    }
}

bool SyntheticInput::chordGrabbed(std::uint32_t keysym, std::uint16_t modifierMask) {
    const std::uint8_t code = state_->keycode(keysym);
    xcb_connection_t* connection = state_->connection;
    // The trial grab and its release are served with every other client held off: a trial grab
    // held for a round trip would refuse the very grab it looks for to an application that makes
    // it meanwhile. Releasing a chord this client never got does nothing.
    xcb_grab_server(connection);
    const xcb_void_cookie_t trial = xcb_grab_key_checked(connection, 1, state_->root, modifierMask, code,
                                                         XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
    xcb_ungrab_key(connection, code, state_->root, modifierMask);
    xcb_ungrab_server(connection);
    xcb_generic_error_t* error = xcb_request_check(connection, trial);
    // The server refuses a second grab of the same chord with BadAccess.
    const bool taken = error && error->error_code == XCB_ACCESS;
    std::free(error);
    return taken;
}

std::uint32_t SyntheticInput::focusWindow() {
    xcb_get_input_focus_reply_t* reply =
        xcb_get_input_focus_reply(state_->connection, xcb_get_input_focus(state_->connection), nullptr);
    const std::uint32_t window = reply ? reply->focus : 0;
    std::free(reply);
    return window;
}

} // namespace vistrel

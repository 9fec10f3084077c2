#include "Vistrel/platform/linux/x11/XcbInputSource.h"

#include "Vistrel/capture/RecordingClock.h"
#include "Vistrel/platform/linux/x11/XcbPressRecord.h"

#include <QSize>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <thread>

#include <poll.h>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>
#include <xcb/xfixes.h>
#include <xcb/xinput.h>

namespace vistrel {

namespace {

constexpr std::uint32_t kWheelUp = 4;
constexpr std::uint32_t kWheelDown = 5;
constexpr std::uint32_t kWheelRight = 7;
// How long a press waits for the server's copy of it (sent at the server's next write).
constexpr std::chrono::milliseconds kCopyWait{250};
// A stamp further from the host clock than this is not on it (a server on another machine).
constexpr std::int64_t kLatestStampMilliseconds = 10'000;
constexpr std::int64_t kClockSlackMilliseconds = 50;

// The server stamps its events with CLOCK_MONOTONIC in milliseconds, wrapping at 2^32: the clock
// of our host times. An event read late is placed when it happened; a stamp that cannot be on
// this clock gives the time it is read.
double hostTimeOf(xcb_timestamp_t stamp) {
    const double now = RecordingClock::hostTime();
    const auto nowMilliseconds = std::int64_t(now * 1000.0);
    const std::int64_t ago = std::int32_t(std::uint32_t(nowMilliseconds) - stamp);
    if (ago < -kClockSlackMilliseconds || ago > kLatestStampMilliseconds) return now;
    // The stamp's own millisecond, whenever it is read: events read apart keep their order.
    return double(nowMilliseconds - std::max<std::int64_t>(ago, 0)) / 1000.0;
}

// Left, middle and right are X buttons 1, 2 and 3; 4 to 7 are wheel steps, not presses.
std::optional<MouseButton> mouseButton(std::uint32_t button) {
    switch (button) {
    case 1:
        return MouseButton::left;
    case 3:
        return MouseButton::right;
    case 4:
    case 5:
    case 6:
    case 7:
        return std::nullopt;
    default:
        return MouseButton::other;
    }
}

xcb_connection_t* connect(const QString& display, xcb_screen_t** screen) {
    const QByteArray name = display.toLocal8Bit();
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(name.isEmpty() ? nullptr : name.constData(), &screenNumber);
    if (!connection || xcb_connection_has_error(connection)) {
        if (connection) xcb_disconnect(connection);
        return nullptr;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && screens.rem; ++i) xcb_screen_next(&screens);
    *screen = screens.data;
    return connection;
}

template <typename Reply> struct ReplyPtr {
    Reply* reply;
    ~ReplyPtr() { std::free(reply); }
    Reply* operator->() const { return reply; }
    explicit operator bool() const { return reply != nullptr; }
};

} // namespace

struct XcbInputSource::State {
    QString display;
    // Polled by pointer() from any thread; XCB connections are thread-safe.
    xcb_connection_t* pointerConnection = nullptr;
    xcb_screen_t* pointerScreen = nullptr;

    xcb_connection_t* events = nullptr;
    xcb_screen_t* screen = nullptr;
    xcb_key_symbols_t* symbols = nullptr;
    std::uint8_t inputOpcode = 0;
    std::uint8_t fixesFirstEvent = 0;
    bool hasFixes = false;
    Callbacks callbacks;
    std::thread thread;
    std::atomic<bool> stopping = false;

    KeyNames::Modifiers modifiers;
    std::optional<ButtonPress> lastPress;
    XcbPressRecord record;

    void release() {
        record.stop();
        if (symbols) xcb_key_symbols_free(symbols);
        symbols = nullptr;
        if (events) xcb_disconnect(events);
        events = nullptr;
    }

    bool selectRawEvents() {
        const xcb_query_extension_reply_t* input = xcb_get_extension_data(events, &xcb_input_id);
        if (!input || !input->present) return false;
        inputOpcode = input->major_opcode;
        ReplyPtr<xcb_input_xi_query_version_reply_t> version{
            xcb_input_xi_query_version_reply(events, xcb_input_xi_query_version(events, 2, 2), nullptr)};
        if (!version || version->major_version < 2) return false;
        struct {
            xcb_input_event_mask_t head;
            std::uint32_t mask;
        } mask{{XCB_INPUT_DEVICE_ALL_MASTER, 1},
               XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS | XCB_INPUT_XI_EVENT_MASK_RAW_KEY_PRESS |
                   XCB_INPUT_XI_EVENT_MASK_RAW_KEY_RELEASE};
        xcb_generic_error_t* error =
            xcb_request_check(events, xcb_input_xi_select_events_checked(events, screen->root, 1, &mask.head));
        std::free(error);
        return error == nullptr;
    }

    void selectCursorEvents() {
        const xcb_query_extension_reply_t* fixes = xcb_get_extension_data(events, &xcb_xfixes_id);
        if (!fixes || !fixes->present) return;
        ReplyPtr<xcb_xfixes_query_version_reply_t> version{
            xcb_xfixes_query_version_reply(events, xcb_xfixes_query_version(events, 4, 0), nullptr)};
        if (!version) return;
        fixesFirstEvent = fixes->first_event;
        xcb_xfixes_select_cursor_input(events, screen->root, XCB_XFIXES_CURSOR_NOTIFY_MASK_DISPLAY_CURSOR);
        hasFixes = true;
    }

    void readCursorImage() {
        ReplyPtr<xcb_xfixes_get_cursor_image_reply_t> reply{
            xcb_xfixes_get_cursor_image_reply(events, xcb_xfixes_get_cursor_image(events), nullptr)};
        if (!reply || reply->width == 0 || reply->height == 0 || !callbacks.cursorChanged) return;
        // XFixes hands premultiplied ARGB words, QImage's ARGB32_Premultiplied layout.
        QImage image(reply->width, reply->height, QImage::Format_ARGB32_Premultiplied);
        if (image.isNull()) return;
        const std::uint32_t* pixels = xcb_xfixes_get_cursor_image_cursor_image(reply.reply);
        for (int y = 0; y < image.height(); ++y)
            std::copy_n(pixels + std::size_t(y) * reply->width, reply->width, reinterpret_cast<std::uint32_t*>(image.scanLine(y)));
        callbacks.cursorChanged({image, QPoint(reply->xhot, reply->yhot), reply->cursor_serial});
    }

    struct PointerState {
        QPointF point;
        KeyNames::Modifiers modifiers;
    };
    std::optional<PointerState> queryPointerState(xcb_connection_t* connection, xcb_screen_t* root) {
        ReplyPtr<xcb_query_pointer_reply_t> reply{
            xcb_query_pointer_reply(connection, xcb_query_pointer(connection, root->root), nullptr)};
        if (!reply) return std::nullopt;
        // The server's own record of the modifiers, as they are now.
        const std::uint16_t mask = reply->mask;
        return PointerState{QPointF(reply->root_x, reply->root_y),
                            {.control = bool(mask & XCB_MOD_MASK_CONTROL),
                             .alt = bool(mask & XCB_MOD_MASK_1),
                             .shift = bool(mask & XCB_MOD_MASK_SHIFT),
                             .super = bool(mask & XCB_MOD_MASK_4)}};
    }
    std::optional<QPointF> queryPointer(xcb_connection_t* connection, xcb_screen_t* root) {
        const std::optional<PointerState> state = queryPointerState(connection, root);
        if (!state) return std::nullopt;
        return state->point;
    }
    // Keys already held when listening starts count from then on.
    void seedModifiers() {
        if (const std::optional<PointerState> state = queryPointerState(events, screen)) modifiers = state->modifiers;
    }

    // Wheel buttons 4 to 7 (up, down, left, right). A touchpad's smooth scrolling arrives here too,
    // as the steps the server emulates for it.
    void scrolled(std::uint32_t detail, xcb_timestamp_t stamp) {
        if (!callbacks.scrolled) return;
        InputEventSource::ScrollStep step{hostTimeOf(stamp), pressPoint(detail, stamp), 0, 0};
        (detail <= kWheelDown ? step.dy : step.dx) = detail % 2 == 0 ? -1 : 1;
        callbacks.scrolled(step);
    }

    // Where the pointer was as the button went down: the server's copy of the press, else where
    // it is now.
    QPointF pressPoint(std::uint32_t detail, xcb_timestamp_t stamp) {
        if (const std::optional<XcbPressRecord::Press> copy = record.take(stamp, std::uint8_t(detail), kCopyWait))
            return copy->point;
        return queryPointer(events, screen).value_or(QPointF());
    }

    void buttonPressed(std::uint32_t detail, xcb_timestamp_t stamp) {
        if (detail >= kWheelUp && detail <= kWheelRight) return scrolled(detail, stamp);
        const std::optional<MouseButton> button = mouseButton(detail);
        if (!button || !callbacks.buttonPressed) {
            record.take(stamp, std::uint8_t(detail), std::chrono::milliseconds(0));
            return;
        }
        // The modifiers as the raw key events before this press left them: the server's state
        // when the press is read may already be later (the key let go meanwhile).
        ButtonPress press{hostTimeOf(stamp), pressPoint(detail, stamp), *button, 1, modifiers};
        press.handedAfter = std::max(0.0, RecordingClock::hostTime() - press.host);
        if (lastPress && lastPress->button == press.button && press.host - lastPress->host < kMultiClickSeconds &&
            std::hypot(press.point.x() - lastPress->point.x(), press.point.y() - lastPress->point.y()) <= kMultiClickDistance)
            press.clickCount = lastPress->clickCount + 1;
        lastPress = press;
        callbacks.buttonPressed(press);
    }

    void keyChanged(std::uint32_t keycode, bool pressed, xcb_timestamp_t stamp) {
        const std::uint32_t keysym = xcb_key_symbols_get_keysym(symbols, xcb_keycode_t(keycode), 0);
        switch (keysym) {
        case 0xffe1: // Shift_L, Shift_R
        case 0xffe2:
            modifiers.shift = pressed;
            return;
        case 0xffe3: // Control_L, Control_R
        case 0xffe4:
            modifiers.control = pressed;
            return;
        case 0xffe9: // Alt_L, Alt_R, Meta_L, Meta_R
        case 0xffea:
        case 0xffe7:
        case 0xffe8:
            modifiers.alt = pressed;
            return;
        case 0xffeb: // Super_L, Super_R
        case 0xffec:
            modifiers.super = pressed;
            return;
        default:
            break;
        }
        if (!pressed || KeyNames::isModifier(keysym) || !callbacks.keyPressed) return;
        callbacks.keyPressed({hostTimeOf(stamp), keysym, modifiers});
    }

    void handle(xcb_generic_event_t* event) {
        const std::uint8_t type = event->response_type & 0x7f;
        if (type == XCB_GE_GENERIC) {
            auto* generic = reinterpret_cast<xcb_ge_generic_event_t*>(event);
            if (generic->extension != inputOpcode) return;
            auto* raw = reinterpret_cast<xcb_input_raw_button_press_event_t*>(event);
            if (generic->event_type == XCB_INPUT_RAW_BUTTON_PRESS) buttonPressed(raw->detail, raw->time);
            else if (generic->event_type == XCB_INPUT_RAW_KEY_PRESS) keyChanged(raw->detail, true, raw->time);
            else if (generic->event_type == XCB_INPUT_RAW_KEY_RELEASE) keyChanged(raw->detail, false, raw->time);
        } else if (type == XCB_MAPPING_NOTIFY) {
            xcb_refresh_keyboard_mapping(symbols, reinterpret_cast<xcb_mapping_notify_event_t*>(event));
        } else if (hasFixes && type == fixesFirstEvent + XCB_XFIXES_CURSOR_NOTIFY) {
            readCursorImage();
        }
    }

    void run() {
        pollfd descriptor{xcb_get_file_descriptor(events), POLLIN, 0};
        while (!stopping) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(events)) {
                handle(event);
                std::free(event);
            }
            if (xcb_connection_has_error(events)) return;
            // Wakes at least every 50 ms to notice stop().
            poll(&descriptor, 1, 50);
        }
    }
};

XcbInputSource::XcbInputSource(const QString& display) : state_(std::make_unique<State>()) {
    state_->display = display;
    state_->pointerConnection = connect(display, &state_->pointerScreen);
}

XcbInputSource::~XcbInputSource() {
    stop();
    if (state_->pointerConnection) xcb_disconnect(state_->pointerConnection);
}

InputEventSource::Coverage XcbInputSource::start(Callbacks callbacks) {
    stop();
    state_->callbacks = std::move(callbacks);
    state_->events = connect(state_->display, &state_->screen);
    if (!state_->events) return Coverage::unavailable;
    state_->symbols = xcb_key_symbols_alloc(state_->events);
    // Before the raw events, so the first press has its copy. Without it, presses are placed
    // where the pointer is when they are read.
    state_->record.start(state_->display);
    if (!state_->selectRawEvents()) {
        state_->release();
        return Coverage::unavailable;
    }
    state_->selectCursorEvents();
    if (state_->hasFixes) state_->readCursorImage();
    xcb_flush(state_->events);
    state_->stopping = false;
    state_->seedModifiers();
    state_->thread = std::thread([state = state_.get()] { state->run(); });
    return Coverage::mouseAndKeyboard;
}

void XcbInputSource::stop() {
    state_->stopping = true;
    if (state_->thread.joinable()) state_->thread.join();
    state_->release();
}

std::optional<QPointF> XcbInputSource::pointer() {
    if (!state_->pointerConnection) return std::nullopt;
    return state_->queryPointer(state_->pointerConnection, state_->pointerScreen);
}

QSize XcbInputSource::screenSize() {
    if (!state_->pointerScreen) return {};
    return QSize(state_->pointerScreen->width_in_pixels, state_->pointerScreen->height_in_pixels);
}

} // namespace vistrel

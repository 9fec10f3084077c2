#include "Vistrel/platform/linux/x11/XcbPressRecord.h"

#include <algorithm>
#include <cstdlib>

#include <poll.h>
#include <xcb/record.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

namespace vistrel {

namespace {

// Copies not asked for (presses on our own windows, a burst read at once) are kept this long.
constexpr std::size_t kKeptCopies = 256;
// Core events are copied as the 32 bytes they have on the wire.
constexpr int kEventBytes = 32;
// A reply's category: data from the server (the others open and close the stream).
constexpr std::uint8_t kFromServer = 0;

xcb_connection_t* connectTo(const QString& display) {
    const QByteArray name = display.toLocal8Bit();
    xcb_connection_t* connection = xcb_connect(name.isEmpty() ? nullptr : name.constData(), nullptr);
    if (connection && !xcb_connection_has_error(connection)) return connection;
    if (connection) xcb_disconnect(connection);
    return nullptr;
}

} // namespace

XcbPressRecord::~XcbPressRecord() { stop(); }

bool XcbPressRecord::start(const QString& display) {
    stop();
    control_ = connectTo(display);
    if (!control_) return false;
    const xcb_query_extension_reply_t* record = xcb_get_extension_data(control_, &xcb_record_id);
    if (!record || !record->present) {
        stop();
        return false;
    }
    std::free(xcb_record_query_version_reply(control_, xcb_record_query_version(control_, 1, 13), nullptr));
    context_ = xcb_generate_id(control_);
    xcb_record_range_t range{};
    range.device_events.first = XCB_BUTTON_PRESS;
    range.device_events.last = XCB_BUTTON_PRESS;
    const xcb_record_client_spec_t clients = XCB_RECORD_CS_ALL_CLIENTS;
    if (xcb_generic_error_t* error = xcb_request_check(
            control_, xcb_record_create_context_checked(control_, context_, 0, 1, 1, &clients, &range))) {
        std::free(error);
        stop();
        return false;
    }
    // The context's copies come as replies to one request that never ends, so on a connection
    // that sends nothing else.
    data_ = connectTo(display);
    if (!data_) {
        stop();
        return false;
    }
    sequence_ = xcb_record_enable_context(data_, context_).sequence;
    xcb_flush(data_);
    return true;
}

void XcbPressRecord::stop() {
    if (control_ && context_) {
        xcb_record_disable_context(control_, context_);
        xcb_record_free_context(control_, context_);
        xcb_flush(control_);
    }
    context_ = 0;
    roundTrip_.reset();
    if (data_) xcb_disconnect(data_);
    data_ = nullptr;
    if (control_) xcb_disconnect(control_);
    control_ = nullptr;
    copies_.clear();
}

void XcbPressRecord::drain() {
    if (!data_) return;
    void* reply = nullptr;
    xcb_generic_error_t* error = nullptr;
    while (xcb_poll_for_reply(data_, sequence_, &reply, &error) && reply) {
        auto* copy = static_cast<xcb_record_enable_context_reply_t*>(reply);
        if (copy->category == kFromServer) {
            const std::uint8_t* bytes = xcb_record_enable_context_data(copy);
            const int length = xcb_record_enable_context_data_length(copy);
            for (int at = 0; at + kEventBytes <= length; at += kEventBytes) {
                const auto* event = reinterpret_cast<const xcb_button_press_event_t*>(bytes + at);
                if ((event->response_type & 0x7f) != XCB_BUTTON_PRESS) continue;
                copies_.push_back({event->time, event->detail, QPointF(event->root_x, event->root_y)});
            }
        }
        std::free(reply);
        reply = nullptr;
    }
    std::free(error);
    while (copies_.size() > kKeptCopies) copies_.pop_front();
}

void XcbPressRecord::takeRoundTrip() {
    if (!roundTrip_ || !control_) return;
    void* reply = nullptr;
    xcb_generic_error_t* error = nullptr;
    if (xcb_poll_for_reply(control_, *roundTrip_, &reply, &error)) roundTrip_.reset();
    std::free(reply);
    std::free(error);
}

std::optional<XcbPressRecord::Press> XcbPressRecord::find(std::uint32_t time, std::uint8_t button) {
    const auto match = std::find_if(copies_.begin(), copies_.end(), [&](const Press& press) {
        return press.time == time && press.button == button;
    });
    if (match == copies_.end()) return std::nullopt;
    const Press press = *match;
    copies_.erase(copies_.begin(), std::next(match));
    return press;
}

std::optional<XcbPressRecord::Press> XcbPressRecord::take(std::uint32_t time, std::uint8_t button,
                                                          std::chrono::milliseconds wait) {
    if (!data_) return std::nullopt;
    drain();
    if (std::optional<Press> press = find(time, button)) return press;
    // The server sends its copies when it next writes to any client: a request with a reply
    // makes it. Its reply is not waited for (a server grabbed by another client answers late);
    // it is taken whenever it has come.
    if (!roundTrip_) {
        roundTrip_ = xcb_get_input_focus(control_).sequence;
        xcb_flush(control_);
    }
    const auto deadline = std::chrono::steady_clock::now() + wait;
    pollfd descriptor{xcb_get_file_descriptor(data_), POLLIN, 0};
    for (;;) {
        takeRoundTrip();
        drain();
        if (std::optional<Press> press = find(time, button)) return press;
        if (xcb_connection_has_error(data_)) return std::nullopt;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return std::nullopt;
        poll(&descriptor, 1, int(std::min<long long>(left.count(), 20)));
    }
}

} // namespace vistrel

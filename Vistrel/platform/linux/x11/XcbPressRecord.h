#pragma once

// Where each button press happened, as the server saw it. XInput2's raw events say which button
// went down and when, but not where: read late on a busy desktop, the pointer has moved on by
// the time it is asked. The Record extension copies each press as the server made it, with its
// point on the root window, to a connection of its own; a raw event finds its copy by the
// server's stamp, which both carry.

#include <QPointF>
#include <QString>

#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>

struct xcb_connection_t;

namespace vistrel {

class XcbPressRecord {
public:
    struct Press {
        std::uint32_t time = 0; // the server's stamp, in milliseconds
        std::uint8_t button = 0;
        QPointF point;
    };

    XcbPressRecord() = default;
    ~XcbPressRecord();
    XcbPressRecord(const XcbPressRecord&) = delete;
    XcbPressRecord& operator=(const XcbPressRecord&) = delete;

    // Starts copying presses on `display` (as in DISPLAY; empty takes DISPLAY). False where the
    // server has no Record extension or refuses the context: presses are then placed by asking
    // for the pointer, as before.
    bool start(const QString& display);
    void stop();
    bool isRecording() const { return data_ != nullptr; }

    // The copy of the press of `button` stamped `time`, waiting up to `wait` for it to arrive.
    // Copies before it are dropped: presses are asked for in the order they happened.
    std::optional<Press> take(std::uint32_t time, std::uint8_t button, std::chrono::milliseconds wait);

private:
    void drain();
    void takeRoundTrip();
    std::optional<Press> find(std::uint32_t time, std::uint8_t button);

    xcb_connection_t* control_ = nullptr;
    xcb_connection_t* data_ = nullptr;
    std::uint32_t context_ = 0;
    unsigned int sequence_ = 0;
    // The request sent to make the server send its copies, until its reply is taken.
    std::optional<unsigned int> roundTrip_;
    std::deque<Press> copies_;
};

} // namespace vistrel

#pragma once

// Input of an X11 display: XInput2 raw button and key events (seen whichever window has the
// focus, without grabbing anything) on a connection and thread of its own, the pointer through
// QueryPointer, and cursor pictures through XFixes. Each event is timed by the server's stamp and
// each press placed by the server's copy of it (XcbPressRecord), so one read late on a busy
// desktop keeps when and where it happened. X reports no click count: a press of the same button
// within 400 ms and 4 pixels of the one before counts one more.

#include "Vistrel/platform/InputEventSource.h"

#include <QString>

#include <memory>

namespace vistrel {

class XcbInputSource final : public InputEventSource {
public:
    static constexpr double kMultiClickSeconds = 0.4;
    static constexpr double kMultiClickDistance = 4;

    // `display` as in DISPLAY (":1"); empty takes DISPLAY.
    explicit XcbInputSource(const QString& display = {});
    ~XcbInputSource() override;

    Coverage start(Callbacks callbacks) override;
    void stop() override;
    std::optional<QPointF> pointer() override;
    // The screen's size in pixels; empty without a display.
    QSize screenSize();

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace vistrel

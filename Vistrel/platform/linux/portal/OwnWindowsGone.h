#pragma once

// Whether a screen-cast stream's newest picture may open a display or area take. The compositor
// draws our windows into the stream like any other and tells no client where they are, so the
// take waits until none of ours shows and the stream has sent a picture drawn after the last of
// them left (by the stamp the stream puts on it; a picture drawn before and sent after would
// still show them), once the compositor has had kStreamLagSeconds to draw the screen without it
// and send that on (a desktop sends a picture only when the screen changes, so the one that
// shows the window gone may be the last for a while). Pure.

#include <optional>

namespace vistrel::OwnWindowsGone {

inline constexpr double kStreamLagSeconds = 0.3;

struct Seen {
    // Seconds since the stream's newest picture was drawn (its arrival, for a stream that
    // stamps none); none before its first.
    std::optional<double> newestAge;
    // A window of ours shows now.
    bool oursShown = false;
    // Seconds since the last of ours left the screen; none when none has.
    std::optional<double> sinceLeft;
};

bool ready(const Seen& seen);

} // namespace vistrel::OwnWindowsGone

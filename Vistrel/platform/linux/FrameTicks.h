#pragma once

// The pacing of a grab loop that hands on a frame every `interval`. After a tick is served, the
// next one lies on the same grid of ticks: a grab that ran late is followed at once by the next
// one, and the grid stays where it was, so lateness short of a tick costs no frame (moving the
// grid to the late grab's end lost that lateness for good, one frame for every tick's worth of it
// on a busy machine). Ticks missed altogether are skipped, never caught up in a burst.

#include <chrono>

namespace vistrel {

using FrameClock = std::chrono::steady_clock;

// The tick after `served`: the next on the grid, or when that has passed by `now`, the latest
// one that has (to be served at once).
inline FrameClock::time_point nextFrameTick(FrameClock::time_point served, FrameClock::time_point now,
                                            FrameClock::duration interval) {
    const FrameClock::time_point next = served + interval;
    if (next >= now) return next;
    return next + (now - next) / interval * interval;
}

} // namespace vistrel

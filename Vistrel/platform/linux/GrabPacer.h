#pragma once

// Hands a grab loop's pictures on, one for every tick of its frame rate's grid (see FrameTicks).
// A tick missed altogether, because the one before ran late or the thread woke late, hands the
// last picture on again as held, stamped between it and the next picture: the screen is known to
// have shown it until then, and a take of N seconds holds N × rate frames, as its rate says.
// Ticks before the first picture count for nothing; the take's clock starts with that picture.
//
// Threads: the grab loop's.

#include "Vistrel/capture/SampleTime.h"
#include "Vistrel/platform/linux/FrameTicks.h"

#include <QImage>

#include <functional>

namespace vistrel {

class GrabPacer {
public:
    // A picture with its host time (CLOCK_MONOTONIC).
    using HandOn = std::function<void(const QImage&, SampleTime hostTime)>;

    // `held` none: missed ticks are left out.
    GrabPacer(FrameClock::duration interval, FrameClock::time_point first, HandOn grabbed, HandOn held);

    // The tick to serve next.
    FrameClock::time_point due() const { return due_; }
    // The due tick served with `picture` (none: nothing this time) grabbed at `host` seconds, its
    // serving over at `now`: the ticks missed before it are handed on first, then it.
    void serve(const QImage& picture, double host, FrameClock::time_point now);

private:
    FrameClock::duration interval_;
    FrameClock::time_point due_;
    HandOn grabbed_;
    HandOn held_;
    QImage last_;
    double lastHost_ = 0;
    long long missed_ = 0; // ticks since the last picture that nothing served
};

} // namespace vistrel

#pragma once

#include <cstdint>
#include <optional>

namespace vistrel {

// Keeps a player's drawing up with its sound. Frames are drawn in order ahead of the clock; when
// one arrives more than a frame after its time the drawing has fallen behind, and drawing on in
// order would leave the picture ever further behind the sound. The pacer then answers where to
// start drawing again: ahead of the clock by as long as a new start took to give its first
// frame, every step-th frame, the step chosen so the frames drawn a second cover a second.
//
// Times are output seconds (frames and clock) and wall seconds (arrivals). Not thread-safe: the
// video feeder's own.
class FramePacer {
public:
    // `rate` is the playing speed (above 0); faster than real time only every rate-th frame can
    // be shown, so the step starts there.
    FramePacer(int framesPerSecond, double rate);

    // Draw every step-th frame.
    std::int64_t step() const { return step_; }
    // Drawing (re)started at `wallSeconds`.
    void started(double wallSeconds);
    // A frame of `frameSeconds` arrived at `wallSeconds` with the clock at `clockSeconds`. Nothing
    // while the drawing keeps up; else the output time to start drawing again from.
    std::optional<double> arrived(double frameSeconds, double clockSeconds, double wallSeconds);

private:
    double frameSeconds_;  // one frame of output
    double rate_;
    std::int64_t minStep_;
    std::int64_t maxStep_; // a frame a second at least
    std::int64_t step_;
    double startWall_ = 0;
    double firstWall_ = 0;
    std::int64_t arrivals_ = 0; // since the start
    double startLatency_ = 0;   // output seconds from a start to its first frame
};

} // namespace vistrel

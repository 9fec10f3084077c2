#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace vistrel {

// Keeps a player's drawing up with its sound. Frames are drawn in order ahead of the clock; when
// one arrives more than a frame after its time the drawing has fallen behind, and drawing on in
// order would leave the picture ever further behind the sound. The pacer then answers where to
// start drawing again: ahead of the clock by as long as a start takes to give its first frame,
// every step-th frame, the step chosen from the time a frame takes to draw so the frames drawn a
// second cover a second. Once the drawing is that far ahead and draws fast enough for a smaller
// step (or only waits for room), it starts again after the frame with a smaller step. When two
// restarts running fell behind again within two seconds, what holds the pictures back is the
// decoding, which reads every frame in order however many are drawn: starting ahead would only
// wait longer, so from then on every frame is drawn as the decoding gives it.
//
// The decoding itself catches up two ways. While frames arrive late it leaves out the frames no
// other frame refers to (`catchingUp`), until one arrives on time again. When it still falls
// behind, by more than the time to the first key frame ahead of the clock, drawing starts again
// at that key frame (one decoded picture, however far behind it was), and the picture holds until
// it is due.
//
// Times are output seconds (frames and clock) and wall seconds (arrivals). Not thread-safe: the
// video feeder's own.
class FramePacer {
public:
    // `rate` is the playing speed (above 0); faster than real time only every rate-th frame can
    // be shown, so the step starts there. `keyFrames` are the output times, in order, where
    // decoding can start at the cost of one picture; none leaves the decoding in order.
    FramePacer(int framesPerSecond, double rate, std::vector<double> keyFrames = {});

    // Draw every step-th frame.
    std::int64_t step() const { return step_; }
    // Drawing (re)started at `wallSeconds`.
    void started(double wallSeconds);
    // A frame of `frameSeconds` arrived at `wallSeconds` with the clock at `clockSeconds`. Nothing
    // while the drawing keeps its step; else the output time to start drawing again from.
    std::optional<double> arrived(double frameSeconds, double clockSeconds, double wallSeconds);
    // The last frame waited for room among the frames ahead: the time until the next one arrives
    // says nothing of how fast frames are drawn.
    void waitedForRoom() { waited_ = true; }
    // Whether the decoding should leave out the frames no other frame refers to.
    bool catchingUp() const { return catchingUp_; }

private:
    std::int64_t stepFor(double drawSeconds) const;
    enum class Start { first, ahead, smallerStep, keyFrame };
    std::optional<double> restartAt(double seconds, std::int64_t step, Start start);
    std::optional<double> keyFrameFrom(double seconds) const;

    double frameSeconds_; // one frame of output
    double rate_;
    std::int64_t minStep_;
    std::int64_t maxStep_; // a frame a second at least
    std::int64_t step_;
    double startWall_ = 0;
    double lastWall_ = 0;
    std::int64_t arrivals_ = 0; // since the start
    bool waited_ = false;       // the last arrival waited for room
    double drawSeconds_ = 0;    // wall seconds between frames drawn without waiting, averaged
    double startLatency_ = 0;   // output seconds from a start again to its first frame
    Start start_ = Start::first; // what the current start was for
    int waitedInARow_ = 0;       // arrivals in a row that had waited for room
    int failedRestarts_ = 0;    // restarts running that fell behind again before settling
    bool givenUp_ = false;      // the decoding is too slow for restarts to help
    bool catchingUp_ = false;   // frames arrive late: the decoding leaves some out
    std::vector<double> keyFrames_;
};

} // namespace vistrel

#include "Render/playback/FramePacer.h"

#include <algorithm>
#include <cmath>

namespace vistrel {

namespace {

// The share a new measurement of the drawing time has in its running average.
constexpr double kDrawTimeWeight = 0.2;
// A smaller step is taken only when the drawing is this much faster than it needs.
constexpr double kStepDownMargin = 1.25;
// A start ahead that falls behind again sooner than this did not help; a smaller step is tried at
// most this often.
constexpr double kSettleSeconds = 2;
// Frames in a row that waited for room before a smaller step is tried blindly.
constexpr int kWaitsBeforeTrying = 6;
// A decoding that cannot keep up and is this many frames behind starts again at a key frame.
constexpr double kKeyFrameJumpFrames = 4;

} // namespace

FramePacer::FramePacer(int framesPerSecond, double rate, std::vector<double> keyFrames)
    : frameSeconds_(1.0 / std::max(1, framesPerSecond)), rate_(rate),
      minStep_(std::max<std::int64_t>(1, std::llround(std::floor(rate)))),
      maxStep_(std::max<std::int64_t>(minStep_, framesPerSecond)), step_(minStep_),
      keyFrames_(std::move(keyFrames)) {}

std::optional<double> FramePacer::keyFrameFrom(double seconds) const {
    const auto found = std::lower_bound(keyFrames_.begin(), keyFrames_.end(), seconds);
    if (found == keyFrames_.end()) return std::nullopt;
    return *found;
}

void FramePacer::started(double wallSeconds) {
    startWall_ = wallSeconds;
    arrivals_ = 0;
    waited_ = false;
}

std::int64_t FramePacer::stepFor(double drawSeconds) const {
    // Output frames the clock passes while one frame is drawn.
    const double needed = drawSeconds * rate_ / frameSeconds_;
    return std::clamp<std::int64_t>(std::int64_t(std::ceil(needed)), minStep_, maxStep_);
}

std::optional<double> FramePacer::restartAt(double seconds, std::int64_t step, Start start) {
    step_ = step;
    start_ = start;
    return seconds;
}

std::optional<double> FramePacer::arrived(double frameSeconds, double clockSeconds, double wallSeconds) {
    const double behind = clockSeconds - frameSeconds;
    const bool late = behind > frameSeconds_;
    if (late) catchingUp_ = true;
    if (behind <= 0) catchingUp_ = false;
    if (arrivals_++ == 0) {
        // The first start also opened and sought the recording, which a start again does not.
        if (start_ != Start::first) startLatency_ = (wallSeconds - startWall_) * rate_;
    } else if (!waited_) {
        const double interval = wallSeconds - lastWall_;
        drawSeconds_ = drawSeconds_ > 0 ? drawSeconds_ + kDrawTimeWeight * (interval - drawSeconds_) : interval;
    }
    waitedInARow_ = waited_ ? waitedInARow_ + 1 : 0;
    lastWall_ = wallSeconds;
    waited_ = false;
    if (givenUp_) {
        // Decoding in order only falls further behind. Starting again at the next key frame a
        // start can reach before the clock does holds the picture until that frame is due: worth
        // it once the hold is no longer than the lag, so a passing stall never freezes it for long.
        if (behind <= kKeyFrameJumpFrames * frameSeconds_ * rate_ ||
            (start_ == Start::keyFrame && arrivals_ == 1))
            return std::nullopt;
        const std::optional<double> keyFrame = keyFrameFrom(clockSeconds + startLatency_);
        if (!keyFrame || *keyFrame - clockSeconds > behind) return std::nullopt;
        return restartAt(*keyFrame, minStep_, Start::keyFrame);
    }
    if (drawSeconds_ <= 0) return std::nullopt;
    const bool settled = wallSeconds - startWall_ >= kSettleSeconds;
    if (late) {
        if (start_ == Start::ahead) failedRestarts_ = settled ? 0 : failedRestarts_ + 1;
        if (failedRestarts_ >= 2) {
            // The decoding holds the pictures back: show every frame it gives, from the next on.
            givenUp_ = true;
            return restartAt(frameSeconds + frameSeconds_, minStep_, Start::smallerStep);
        }
        const std::int64_t step = std::max(step_, stepFor(drawSeconds_));
        return restartAt(clockSeconds + startLatency_ + frameSeconds_ * double(step), step, Start::ahead);
    }
    if (step_ == minStep_ || !settled) return std::nullopt;
    // Frames waiting ahead cover the time a start after this frame takes to give its first.
    if (frameSeconds - clockSeconds <= 2 * frameSeconds_ * double(step_)) return std::nullopt;
    // Drawing that only waits for room tells nothing of its speed: then one step smaller is tried.
    const std::int64_t smaller = waitedInARow_ >= kWaitsBeforeTrying ? step_ - 1 : stepFor(drawSeconds_ * kStepDownMargin);
    if (smaller < step_) return restartAt(frameSeconds + frameSeconds_, smaller, Start::smallerStep);
    return std::nullopt;
}

} // namespace vistrel

#include "Render/playback/FramePacer.h"

#include <algorithm>
#include <cmath>

namespace vistrel {

namespace {

// The share a new measurement of the drawing time has in its running average.
constexpr double kDrawTimeWeight = 0.2;
// A smaller step is taken only when the drawing is this much faster than it needs.
constexpr double kStepDownMargin = 1.25;

} // namespace

FramePacer::FramePacer(int framesPerSecond, double rate)
    : frameSeconds_(1.0 / std::max(1, framesPerSecond)), rate_(rate),
      minStep_(std::max<std::int64_t>(1, std::llround(std::floor(rate)))),
      maxStep_(std::max<std::int64_t>(minStep_, framesPerSecond)), step_(minStep_) {}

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

std::optional<double> FramePacer::restartAt(double seconds, std::int64_t step) {
    step_ = step;
    restarted_ = true;
    return seconds;
}

std::optional<double> FramePacer::arrived(double frameSeconds, double clockSeconds, double wallSeconds) {
    const bool late = clockSeconds - frameSeconds > frameSeconds_;
    if (arrivals_++ == 0) {
        startLatency_ = (wallSeconds - startWall_) * rate_;
        if (restarted_) lateStarts_ = late ? lateStarts_ + 1 : 0;
    } else if (!waited_) {
        const double interval = wallSeconds - lastWall_;
        drawSeconds_ =
            drawSeconds_ > 0 ? drawSeconds_ + kDrawTimeWeight * (interval - drawSeconds_) : interval;
    }
    lastWall_ = wallSeconds;
    waited_ = false;
    if (lateStarts_ >= 2 || drawSeconds_ <= 0) return std::nullopt;
    if (late) {
        const std::int64_t step = std::max(step_, stepFor(drawSeconds_));
        return restartAt(clockSeconds + startLatency_ + frameSeconds_ * double(step), step);
    }
    const bool ahead = frameSeconds - clockSeconds > startLatency_ + frameSeconds_ * double(step_);
    const std::int64_t smaller = stepFor(drawSeconds_ * kStepDownMargin);
    if (ahead && smaller < step_) return restartAt(frameSeconds + frameSeconds_, smaller);
    return std::nullopt;
}

} // namespace vistrel

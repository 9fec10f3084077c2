#include "Render/playback/FramePacer.h"

#include <algorithm>
#include <cmath>

namespace vistrel {

FramePacer::FramePacer(int framesPerSecond, double rate)
    : frameSeconds_(1.0 / std::max(1, framesPerSecond)), rate_(rate),
      minStep_(std::max<std::int64_t>(1, std::llround(std::floor(rate)))),
      maxStep_(std::max<std::int64_t>(minStep_, framesPerSecond)), step_(minStep_) {}

void FramePacer::started(double wallSeconds) {
    startWall_ = wallSeconds;
    arrivals_ = 0;
}

std::optional<double> FramePacer::arrived(double frameSeconds, double clockSeconds, double wallSeconds) {
    if (arrivals_++ == 0) {
        firstWall_ = wallSeconds;
        startLatency_ = (wallSeconds - startWall_) * rate_;
    }
    if (clockSeconds - frameSeconds <= frameSeconds_) return std::nullopt;
    if (arrivals_ >= 2 && wallSeconds > firstWall_) {
        // Output frames the clock passes in the time one frame takes to draw.
        const double drawnPerSecond = double(arrivals_ - 1) / (wallSeconds - firstWall_);
        const double needed = rate_ / frameSeconds_ / drawnPerSecond;
        step_ = std::clamp<std::int64_t>(std::int64_t(std::ceil(needed)), minStep_, maxStep_);
    }
    return clockSeconds + startLatency_ + frameSeconds_ * double(step_);
}

} // namespace vistrel

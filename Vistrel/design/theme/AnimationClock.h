#pragma once

// The time the kit's animations read, in seconds. Widgets take the system clock unless a test
// or a still rendering injects a manual one.

namespace vistrel {

class AnimationClock {
public:
    virtual ~AnimationClock() = default;
    virtual double seconds() const = 0;

    // Monotonic seconds since the process started its clock.
    static AnimationClock& system();
};

// A clock that moves only when told to.
class ManualAnimationClock final : public AnimationClock {
public:
    explicit ManualAnimationClock(double seconds = 0) : seconds_(seconds) {}
    double seconds() const override { return seconds_; }
    void set(double seconds) { seconds_ = seconds; }
    void advance(double seconds) { seconds_ += seconds; }

private:
    double seconds_;
};

} // namespace vistrel

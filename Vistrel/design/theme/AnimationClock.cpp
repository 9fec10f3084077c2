#include "Vistrel/design/theme/AnimationClock.h"

#include <QElapsedTimer>

namespace vistrel {
namespace {

class SystemAnimationClock final : public AnimationClock {
public:
    SystemAnimationClock() { timer_.start(); }
    double seconds() const override { return double(timer_.nsecsElapsed()) / 1e9; }

private:
    QElapsedTimer timer_;
};

} // namespace

AnimationClock& AnimationClock::system() {
    static SystemAnimationClock instance;
    return instance;
}

} // namespace vistrel

#include "Vistrel/design/theme/AnimationClock.h"

#include <QElapsedTimer>

namespace vistrel {
namespace {

class SystemAnimationClock final : public AnimationClock {
public:
    SystemAnimationClock() { m_timer.start(); }
    double seconds() const override { return double(m_timer.nsecsElapsed()) / 1e9; }

private:
    QElapsedTimer m_timer;
};

} // namespace

AnimationClock& AnimationClock::system() {
    static SystemAnimationClock instance;
    return instance;
}

} // namespace vistrel

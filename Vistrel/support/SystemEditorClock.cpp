#include "Vistrel/support/EditorClock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cmath>

namespace vistrel {
namespace {

class SystemEditorClock final : public EditorClock {
public:
    SystemEditorClock() { elapsed_.start(); }

    double now() const override { return static_cast<double>(elapsed_.nsecsElapsed()) / 1e9; }

protected:
    void schedule(double seconds, std::function<void()> action) override {
        const double milliseconds = std::isfinite(seconds) ? std::clamp(seconds * 1000.0, 0.0, 86'400'000.0) : 0.0;
        QTimer::singleShot(std::chrono::milliseconds(std::llround(milliseconds)), Qt::PreciseTimer,
                           QCoreApplication::instance(), std::move(action));
    }

private:
    QElapsedTimer elapsed_; // monotonic
};

} // namespace

std::shared_ptr<EditorClock> EditorClock::system() { return std::make_shared<SystemEditorClock>(); }

} // namespace vistrel

#include "ManualEditorClock.h"

#include <algorithm>

namespace vistrel {

void ManualEditorClock::schedule(double seconds, std::function<void()> action) {
    pending_.push_back({now_ + std::max(0.0, seconds), nextOrder_++, std::move(action)});
}

void ManualEditorClock::advance(double seconds) {
    const double target = now_ + seconds;
    for (;;) {
        const auto next = std::min_element(pending_.begin(), pending_.end(), [](const Pending& a, const Pending& b) {
            return a.due < b.due || (a.due == b.due && a.order < b.order);
        });
        if (next == pending_.end() || next->due > target) break;
        now_ = std::max(now_, next->due);
        std::function<void()> action = std::move(next->action);
        pending_.erase(next);
        action(); // may schedule more
    }
    now_ = target;
}

} // namespace vistrel

#pragma once

#include "Vistrel/support/EditorClock.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace vistrel {

// A clock that moves only when told: advance() runs the delayed actions that come due, in
// order, each at its own time.
class ManualEditorClock final : public EditorClock {
public:
    double now() const override { return now_; }
    void advance(double seconds);
    std::size_t pendingCount() const { return pending_.size(); }

protected:
    void schedule(double seconds, std::function<void()> action) override;

private:
    struct Pending {
        double due = 0;
        std::uint64_t order = 0;
        std::function<void()> action;
    };
    double now_ = 0;
    std::uint64_t nextOrder_ = 0;
    std::vector<Pending> pending_;
};

} // namespace vistrel

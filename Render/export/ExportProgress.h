#pragma once

#include <functional>
#include <mutex>

namespace vistrel {

// The progress every export reports: a fraction that only rises, stays at most 0.99 while the
// file is being made, and reaches 1.0 once, when the finished file is in place. Nothing is
// reported after that. Exports report through this class, so callers can rely on the rule.
//
// Thread-safe: a timer and the export's own thread may report at once. The callback is called
// under a lock, so values arrive in order; it must not report to the same object.
class ExportProgress {
public:
    using Callback = std::function<void(double fraction)>;

    static constexpr double maxWhileRendering = 0.99;

    explicit ExportProgress(Callback callback = {});

    // A fraction of the rendering done. Passed on, capped at 0.99 and raised to 0, when it is
    // above the last value passed on; NaN and reports after finish() are dropped.
    void report(double fraction);

    // Reports 1.0: the file is in place. Only the first call does anything.
    void finish();

private:
    std::mutex mutex_;
    Callback callback_;
    double last_ = -1; // below every fraction: nothing reported yet
    bool finished_ = false;
};

} // namespace vistrel

#pragma once

#include "VistrelCore/support/CancellationError.h"

#include <functional>
#include <stop_token>

namespace vistrel {

class EditorModel;

// What a long job's work sees while it runs on the pool: whether it was asked to stop, and a
// way to report progress from any thread (applied on the main thread only while the job is
// still the model's current one).
class JobControl {
public:
    JobControl(std::stop_token stop, std::function<void(double)> progress)
        : stop_(std::move(stop)), progress_(std::move(progress)) {}

    const std::stop_token& stopToken() const { return stop_; }
    bool isCancelled() const { return stop_.stop_requested(); }
    void throwIfCancelled() const {
        if (isCancelled()) throw CancellationError();
    }
    void reportProgress(double fraction) const { progress_(fraction); }

private:
    std::stop_token stop_;
    std::function<void(double)> progress_;
};

// Applies a job's result on the main thread; run only while the job is still current.
using JobCommit = std::function<void(EditorModel&)>;
// A job's work, run on the pool. It throws a UserFacingError to fail with a message, or a
// CancellationError once it notices it was cancelled.
using JobWork = std::function<JobCommit(const JobControl&)>;

} // namespace vistrel

#pragma once

#include "VistrelCore/support/CancellationError.h"

#include <functional>
#include <stop_token>

namespace vistrel {

class EditorModel;

// Applies a job's result on the main thread; run only while the job is still current.
using JobCommit = std::function<void(EditorModel&)>;

// What a long job's work sees while it runs on the pool: whether it was asked to stop, a way to
// report progress from any thread (applied on the main thread only while the job is still the
// model's current one), and a way to commit part of its result before it ends.
class JobControl {
public:
    JobControl(std::stop_token stop, std::function<void(double)> progress,
               std::function<void(JobCommit)> commit = {})
        : stop_(std::move(stop)), progress_(std::move(progress)), commit_(std::move(commit)) {}

    const std::stop_token& stopToken() const { return stop_; }
    bool isCancelled() const { return stop_.stop_requested(); }
    void throwIfCancelled() const {
        if (isCancelled()) throw CancellationError();
    }
    void reportProgress(double fraction) const { progress_(fraction); }
    // Applies `part` on the main thread, in order with the job's other commits, unless the job
    // has been cancelled or superseded by then.
    void commitPart(JobCommit part) const {
        if (commit_) commit_(std::move(part));
    }

private:
    std::stop_token stop_;
    std::function<void(double)> progress_;
    std::function<void(JobCommit)> commit_;
};
// A job's work, run on the pool. It throws a UserFacingError to fail with a message, or a
// CancellationError once it notices it was cancelled.
using JobWork = std::function<JobCommit(const JobControl&)>;

} // namespace vistrel

#pragma once

// A queue work the test holds open until it lets it go. It reports half its progress first,
// counts how many such works run at once, and ends with the cancellation error when stopped.
// Declare it before the queue: a queue that ends stops the works still waiting, which wakes them here.

#include "Vistrel/exporting/ExportQueue.h"
#include "VistrelCore/support/CancellationError.h"

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace vistrel {

class HeldWork {
public:
    ExportQueue::FileWork work(const QString& path = {}) {
        return [this, path](const ExportQueue::Progress& progress, std::stop_token stop) {
            const int now = ++running_;
            int seen = peak_.load();
            while (now > seen && !peak_.compare_exchange_weak(seen, now)) {}
            progress(0.5);
            reported_ = true;
            std::unique_lock lock(mutex_);
            const bool stopped = !opened_.wait(lock, stop, [this] { return open_; });
            --running_;
            if (stopped) throw CancellationError();
            return path;
        };
    }
    void open() {
        {
            std::lock_guard lock(mutex_);
            open_ = true;
        }
        opened_.notify_all();
    }
    int running() const { return running_; }
    int peak() const { return peak_; }
    bool reported() const { return reported_; }

private:
    std::mutex mutex_;
    std::condition_variable_any opened_;
    bool open_ = false;
    std::atomic<int> running_{0};
    std::atomic<int> peak_{0};
    std::atomic<bool> reported_{false};
};

} // namespace vistrel

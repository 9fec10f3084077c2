#pragma once

#include <functional>
#include <memory>

namespace vistrel {

// The editor model's sense of time: a monotonic clock and one-shot delayed actions on the main
// thread. Injected so that the debounces (autosave, folder settle, preview rebuild) and the undo
// merge window can be driven by hand in tests.
class EditorClock {
public:
    // A pending delayed action; cancelling it keeps it from running.
    class Task {
    public:
        void cancel() { *cancelled_ = true; }
        bool isCancelled() const { return *cancelled_; }

    private:
        friend class EditorClock;
        std::shared_ptr<bool> cancelled_ = std::make_shared<bool>(false);
    };
    using TaskHandle = std::shared_ptr<Task>;

    virtual ~EditorClock() = default;

    // Seconds on a monotonic clock; only differences mean anything.
    virtual double now() const = 0;

    // Runs `action` on the main thread `seconds` from now (at once on the next turn of the event
    // loop for 0), unless the handle was cancelled first.
    TaskHandle after(double seconds, std::function<void()> action) {
        auto task = std::make_shared<Task>();
        std::shared_ptr<bool> cancelled = task->cancelled_;
        schedule(seconds, [cancelled, action = std::move(action)] {
            if (!*cancelled) action();
        });
        return task;
    }

    // The clock the application runs on.
    static std::shared_ptr<EditorClock> system();

protected:
    virtual void schedule(double seconds, std::function<void()> action) = 0;
};

} // namespace vistrel

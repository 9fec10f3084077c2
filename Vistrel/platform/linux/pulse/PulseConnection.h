#pragma once

// A connection to the PulseAudio server: its own threaded main loop and a ready context.
// Callbacks of everything made on it run on the loop's thread; any other thread locks the loop
// (Lock) around its calls.

#include <QCoreApplication>
#include <QString>

#include <pulse/pulseaudio.h>

#include <chrono>
#include <functional>

namespace vistrel {

class PulseConnection {
    Q_DECLARE_TR_FUNCTIONS(PulseConnection)

public:
    static constexpr std::chrono::milliseconds kConnectTimeout{5000};

    // Waits for the server until the context is ready; throws UserFacingError when it fails or
    // does not answer within `timeout`.
    explicit PulseConnection(std::chrono::milliseconds timeout = kConnectTimeout);
    ~PulseConnection();
    // Whether a server is running and takes a connection within `timeout`.
    static bool serverAnswers(std::chrono::milliseconds timeout = kConnectTimeout);
    PulseConnection(const PulseConnection&) = delete;
    PulseConnection& operator=(const PulseConnection&) = delete;

    class Lock {
    public:
        explicit Lock(PulseConnection& connection) : loop_(connection.loop_) { pa_threaded_mainloop_lock(loop_); }
        ~Lock() { pa_threaded_mainloop_unlock(loop_); }
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        pa_threaded_mainloop* loop_;
    };

    pa_context* context() const { return context_; }
    pa_threaded_mainloop* loop() const { return loop_; }

    // Runs an operation started by `begin` (with the loop locked) and waits for it to complete;
    // the operation's callbacks must call signal().
    void await(const std::function<pa_operation*()>& begin);
    void signal() { pa_threaded_mainloop_signal(loop_, 0); }
    // Ends the loop's thread: no callback runs after this returns. Call without the lock.
    void stopLoop();

private:
    void close();

    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    bool loopRunning_ = false;
};

} // namespace vistrel

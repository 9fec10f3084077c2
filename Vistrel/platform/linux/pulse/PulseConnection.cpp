#include "Vistrel/platform/linux/pulse/PulseConnection.h"

#include "VistrelCore/support/UserFacingError.h"

#include <chrono>
#include <thread>

namespace vistrel {

namespace {

constexpr auto kConnectTimeout = std::chrono::seconds(5);

} // namespace

PulseConnection::PulseConnection() {
    loop_ = pa_threaded_mainloop_new();
    if (!loop_) throw UserFacingError(QStringLiteral("The sound server couldn't be reached."));
    context_ = pa_context_new(pa_threaded_mainloop_get_api(loop_), "Vistrel");
    pa_context_set_state_callback(
        context_, [](pa_context*, void* loop) { pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0); },
        loop_);
    const bool connecting = context_ && pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0 &&
                            pa_threaded_mainloop_start(loop_) >= 0;
    loopRunning_ = connecting;
    bool ready = false;
    if (connecting) {
        Lock lock(*this);
        const auto deadline = std::chrono::steady_clock::now() + kConnectTimeout;
        for (;;) {
            const pa_context_state_t state = pa_context_get_state(context_);
            if (state == PA_CONTEXT_READY) {
                ready = true;
                break;
            }
            if (!PA_CONTEXT_IS_GOOD(state) || std::chrono::steady_clock::now() > deadline) break;
            // Woken by the state callback; the time check covers a server that never answers.
            pa_threaded_mainloop_unlock(loop_);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            pa_threaded_mainloop_lock(loop_);
        }
    }
    if (!ready) {
        close();
        throw UserFacingError(QStringLiteral("The sound server couldn't be reached."));
    }
}

PulseConnection::~PulseConnection() { close(); }

void PulseConnection::close() {
    if (context_) {
        if (loopRunning_) pa_threaded_mainloop_lock(loop_);
        pa_context_set_state_callback(context_, nullptr, nullptr);
        pa_context_disconnect(context_);
        pa_context_unref(context_);
        context_ = nullptr;
        if (loopRunning_) pa_threaded_mainloop_unlock(loop_);
    }
    stopLoop();
    if (loop_) pa_threaded_mainloop_free(loop_);
    loop_ = nullptr;
}

void PulseConnection::stopLoop() {
    if (!loopRunning_) return;
    pa_threaded_mainloop_stop(loop_);
    loopRunning_ = false;
}

void PulseConnection::await(const std::function<pa_operation*()>& begin) {
    Lock lock(*this);
    pa_operation* operation = begin();
    if (!operation) return;
    while (pa_operation_get_state(operation) == PA_OPERATION_RUNNING) pa_threaded_mainloop_wait(loop_);
    pa_operation_unref(operation);
}

} // namespace vistrel

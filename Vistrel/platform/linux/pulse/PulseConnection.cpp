#include "Vistrel/platform/linux/pulse/PulseConnection.h"
#include "VistrelCore/lazy/LibraryCheck.h"

#include "VistrelCore/support/UserFacingError.h"

#include <pulse/rtclock.h>

namespace vistrel {

namespace {

// What the connecting thread waits on; the loop's thread sets it, with the loop locked.
struct ConnectWait {
    pa_threaded_mainloop* loop;
    bool timedOut = false;
};

} // namespace

PulseConnection::PulseConnection(std::chrono::milliseconds timeout) {
    if (const std::optional<std::string> message = libraryUnavailableMessage(LibraryUse::sound))
        throw UserFacingError(QString::fromStdString(*message));
    loop_ = pa_threaded_mainloop_new();
    if (!loop_) throw UserFacingError(PulseConnection::tr("The sound server couldn't be reached."));
    context_ = pa_context_new(pa_threaded_mainloop_get_api(loop_), "Vistrel");
    pa_context_set_state_callback(
        context_, [](pa_context*, void* loop) { pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0); },
        loop_);
    const bool connecting = context_ && pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0 &&
                            pa_threaded_mainloop_start(loop_) >= 0;
    loopRunning_ = connecting;
    bool ready = false;
    if (connecting) {
        // Woken by every state change, and by a timer for a server that never answers.
        ConnectWait wait{.loop = loop_};
        Lock lock(*this);
        pa_time_event* timer = pa_context_rttime_new(
            context_, pa_rtclock_now() + pa_usec_t(timeout.count()) * PA_USEC_PER_MSEC,
            [](pa_mainloop_api*, pa_time_event*, const struct timeval*, void* data) {
                auto* wait = static_cast<ConnectWait*>(data);
                wait->timedOut = true;
                pa_threaded_mainloop_signal(wait->loop, 0);
            },
            &wait);
        for (;;) {
            const pa_context_state_t state = pa_context_get_state(context_);
            if (state == PA_CONTEXT_READY) {
                ready = true;
                break;
            }
            if (!PA_CONTEXT_IS_GOOD(state) || wait.timedOut || !timer) break;
            pa_threaded_mainloop_wait(loop_);
        }
        if (timer) pa_threaded_mainloop_get_api(loop_)->time_free(timer);
    }
    if (!ready) {
        close();
        throw UserFacingError(PulseConnection::tr("The sound server couldn't be reached."));
    }
}

bool PulseConnection::serverAnswers(std::chrono::milliseconds timeout) {
    try {
        const PulseConnection connection(timeout);
        return true;
    } catch (const UserFacingError&) {
        return false;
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

#pragma once

// What every AT-SPI client of the process shares: libatspi set up once with the call time-out,
// whether the desktop's accessibility is switched on, and the one lock that keeps libatspi (not
// thread-safe) to one thread at a time.

#include <glib-object.h>

#include <chrono>
#include <mutex>
#include <optional>
#include <utility>

namespace vistrel::AtspiSession {

inline constexpr int kTimeoutMs = 300;

// True once libatspi is set up; false when it or GObject is missing (the start-up check says
// which). Every other call into libatspi comes after it; safe on any thread.
bool ready();
// org.a11y.Status IsEnabled, read without starting an accessibility bus that is not running.
bool enabled();
// One boolean of the session's org.a11y.Status ("IsEnabled", "ScreenReaderEnabled"); none when
// the accessibility bus is not running or does not answer.
std::optional<bool> status(const char* property);
// Sets it; false when the accessibility bus is not running or refuses.
bool setStatus(const char* property, bool value);
// Held around every libatspi call; timed, for callers whose answer is worth nothing late.
//
// libatspi handles what its buses bring (an application gone, an element removed, its cache)
// from a GLib main context. Turned by another thread (a GLib main loop), that would free objects
// beside a look-up using them. So its buses get a context of their own, turned only by the holder
// of this lock as it takes and lets it go (and once a second while no one takes it). The bus
// libatspi opens to each application it puts on GLib's default context, which the app's main
// loop leaves alone: it is moved to ours at the same turns.
class Lock {
public:
    void lock();
    void unlock();
    bool try_lock();
    template <typename Rep, typename Period> bool try_lock_for(const std::chrono::duration<Rep, Period>& wait) {
        if (!mutex_.try_lock_for(wait)) return false;
        handleMessages();
        return true;
    }

private:
    void handleMessages();
    std::timed_mutex mutex_;
};
Lock& mutex();

// Owns one reference of a GObject.
template <typename T> struct Ref {
    T* object = nullptr;
    Ref() = default;
    explicit Ref(T* o) : object(o) {}
    Ref(Ref&& other) noexcept : object(std::exchange(other.object, nullptr)) {}
    Ref& operator=(Ref&& other) noexcept {
        std::swap(object, other.object);
        return *this;
    }
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    ~Ref() {
        if (object) g_object_unref(object);
    }
    T* get() const { return object; }
    explicit operator bool() const { return object != nullptr; }
};

} // namespace vistrel::AtspiSession

#pragma once

// What every AT-SPI client of the process shares: libatspi set up once with the call time-out,
// whether the desktop's accessibility is switched on, and the one lock that keeps libatspi (not
// thread-safe) to one thread at a time.

#include <glib-object.h>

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
std::timed_mutex& mutex();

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

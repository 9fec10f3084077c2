#include "Vistrel/platform/linux/atspi/AtspiSession.h"

#include "VistrelCore/lazy/LibraryCheck.h"

#include <atspi/atspi.h>
#include <dbus/dbus.h>

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <thread>

namespace vistrel::AtspiSession {

namespace {

// The session bus the environment names now, on a connection of the call's own. libdbus's
// shared one stays bound to the first bus the process met, so a process whose session bus changed
// (a restarted desktop, each rig test's own) would ask one that is gone; and a dropped shared
// connection ends the process.
DBusConnection* openSessionBus(DBusError* error) {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (!address || !*address) {
        DBusConnection* bus = dbus_bus_get_private(DBUS_BUS_SESSION, error);
        if (bus) dbus_connection_set_exit_on_disconnect(bus, FALSE);
        return bus;
    }
    DBusConnection* bus = dbus_connection_open_private(address, error);
    if (!bus) return nullptr;
    dbus_connection_set_exit_on_disconnect(bus, FALSE);
    if (dbus_bus_register(bus, error)) return bus;
    dbus_connection_close(bus);
    dbus_connection_unref(bus);
    return nullptr;
}

// A call to the accessibility bus launcher's properties on the session bus, never starting a
// launcher that is not running: its reply, or none.
DBusMessage* callStatus(DBusMessage* call) {
    DBusError error;
    dbus_error_init(&error);
    DBusConnection* bus = openSessionBus(&error);
    if (!bus) {
        dbus_error_free(&error);
        dbus_message_unref(call);
        return nullptr;
    }
    dbus_message_set_auto_start(call, FALSE);
    DBusMessage* reply = dbus_connection_send_with_reply_and_block(bus, call, kTimeoutMs, &error);
    dbus_message_unref(call);
    dbus_error_free(&error);
    dbus_connection_close(bus);
    dbus_connection_unref(bus);
    return reply;
}

// The main context libatspi's buses are handled in, once it is set up; iterated under the lock.
std::atomic<GMainContext*> ownContext = nullptr;
// Marks an application's bus already moved to that context.
dbus_int32_t movedSlot = -1;
// A bus that brings more than this at once gets the rest at the next turn of the lock.
constexpr int kMostDispatches = 256;
// How often the bus's messages are let through while no look-up takes the lock.
constexpr std::chrono::seconds kIdleTurn{1};

// libatspi hands the bus it opens to each application the process's default context: that
// bus is moved to ours before it can be handled there. Called under the lock.
void moveApplicationBuses(GMainContext* context) {
    AtspiAccessible* desktop = atspi_get_desktop(0);
    if (!desktop) return;
    for (guint i = 0; desktop->children && i < desktop->children->len; ++i) {
        auto* application = static_cast<AtspiAccessible*>(g_ptr_array_index(desktop->children, i));
        DBusConnection* bus = application && application->parent.app ? application->parent.app->bus : nullptr;
        if (!bus || dbus_connection_get_data(bus, movedSlot)) continue;
        atspi_dbus_connection_setup_with_g_main(bus, context);
        dbus_connection_set_data(bus, movedSlot, &movedSlot, nullptr);
    }
    g_object_unref(desktop);
}

// Without look-ups the buses' messages would pile up unread: they are let through now and then.
void turnWhileIdle(std::stop_token stop) {
    std::mutex waiting;
    std::condition_variable_any wake;
    for (;;) {
        {
            std::unique_lock lock(waiting);
            if (wake.wait_for(lock, stop, kIdleTurn, [] { return false; }), stop.stop_requested()) return;
        }
        if (mutex().try_lock()) mutex().unlock();
    }
}

DBusMessage* propertiesCall(const char* method) {
    return dbus_message_new_method_call("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", method);
}

} // namespace

std::optional<bool> status(const char* property) {
    DBusMessage* call = propertiesCall("Get");
    const char* interface = "org.a11y.Status";
    dbus_message_append_args(call, DBUS_TYPE_STRING, &interface, DBUS_TYPE_STRING, &property, DBUS_TYPE_INVALID);
    DBusMessage* reply = callStatus(call);
    if (!reply) return std::nullopt;
    std::optional<bool> value;
    DBusMessageIter iter;
    DBusMessageIter variant;
    if (dbus_message_get_type(reply) == DBUS_MESSAGE_TYPE_METHOD_RETURN && dbus_message_iter_init(reply, &iter) &&
        dbus_message_iter_get_arg_type(&iter) == DBUS_TYPE_VARIANT) {
        dbus_message_iter_recurse(&iter, &variant);
        if (dbus_message_iter_get_arg_type(&variant) == DBUS_TYPE_BOOLEAN) {
            dbus_bool_t flag = FALSE;
            dbus_message_iter_get_basic(&variant, &flag);
            value = flag != FALSE;
        }
    }
    dbus_message_unref(reply);
    return value;
}

bool setStatus(const char* property, bool value) {
    DBusMessage* call = propertiesCall("Set");
    const char* interface = "org.a11y.Status";
    DBusMessageIter iter;
    DBusMessageIter variant;
    dbus_message_iter_init_append(call, &iter);
    const dbus_bool_t flag = value ? TRUE : FALSE;
    const bool built = dbus_message_iter_append_basic(&iter, DBUS_TYPE_STRING, &interface) &&
                       dbus_message_iter_append_basic(&iter, DBUS_TYPE_STRING, &property) &&
                       dbus_message_iter_open_container(&iter, DBUS_TYPE_VARIANT, DBUS_TYPE_BOOLEAN_AS_STRING, &variant) &&
                       dbus_message_iter_append_basic(&variant, DBUS_TYPE_BOOLEAN, &flag) &&
                       dbus_message_iter_close_container(&iter, &variant);
    if (!built) {
        dbus_message_unref(call);
        return false;
    }
    DBusMessage* reply = callStatus(call);
    if (!reply) return false;
    const bool done = dbus_message_get_type(reply) == DBUS_MESSAGE_TYPE_METHOD_RETURN;
    dbus_message_unref(reply);
    return done;
}

bool enabled() { return status("IsEnabled").value_or(false); }

bool ready() {
    static std::once_flag once;
    static bool ready = false;
    std::call_once(once, [] {
        // libatspi and GObject open on first use (cmake/LazyLibraries.cmake).
        ready = libraryProblemsFor(LibraryUse::accessibility).empty() && atspi_init() >= 0 &&
                dbus_connection_allocate_data_slot(&movedSlot);
        if (!ready) return;
        atspi_set_timeout(kTimeoutMs, kTimeoutMs);
        GMainContext* context = g_main_context_new();
        atspi_set_main_context(context);
        ownContext = context;
        // The lock is made first, so that it outlives the thread that takes it.
        mutex();
        static std::jthread idle(turnWhileIdle);
    });
    return ready;
}

void Lock::lock() {
    mutex_.lock();
    handleMessages();
}

bool Lock::try_lock() {
    if (!mutex_.try_lock()) return false;
    handleMessages();
    return true;
}

void Lock::unlock() {
    handleMessages();
    mutex_.unlock();
}

void Lock::handleMessages() {
    GMainContext* context = ownContext;
    if (!context) return;
    for (int turn = 0; turn < kMostDispatches && g_main_context_iteration(context, FALSE); ++turn) {
    }
    moveApplicationBuses(context);
}

Lock& mutex() {
    static Lock lock;
    return lock;
}

} // namespace vistrel::AtspiSession

#include "Vistrel/platform/linux/atspi/AtspiSession.h"

#include <atspi/atspi.h>
#include <dbus/dbus.h>

namespace vistrel::AtspiSession {

bool enabled() {
    DBusError error;
    dbus_error_init(&error);
    DBusConnection* bus = dbus_bus_get(DBUS_BUS_SESSION, &error);
    if (!bus) {
        dbus_error_free(&error);
        return false;
    }
    DBusMessage* call = dbus_message_new_method_call("org.a11y.Bus", "/org/a11y/bus",
                                                     "org.freedesktop.DBus.Properties", "Get");
    const char* interface = "org.a11y.Status";
    const char* property = "IsEnabled";
    dbus_message_append_args(call, DBUS_TYPE_STRING, &interface, DBUS_TYPE_STRING, &property,
                             DBUS_TYPE_INVALID);
    dbus_message_set_auto_start(call, FALSE);
    DBusMessage* reply = dbus_connection_send_with_reply_and_block(bus, call, kTimeoutMs, &error);
    dbus_message_unref(call);
    bool enabled = false;
    if (reply) {
        DBusMessageIter iter;
        DBusMessageIter variant;
        if (dbus_message_iter_init(reply, &iter) &&
            dbus_message_iter_get_arg_type(&iter) == DBUS_TYPE_VARIANT) {
            dbus_message_iter_recurse(&iter, &variant);
            if (dbus_message_iter_get_arg_type(&variant) == DBUS_TYPE_BOOLEAN) {
                dbus_bool_t value = FALSE;
                dbus_message_iter_get_basic(&variant, &value);
                enabled = value;
            }
        }
        dbus_message_unref(reply);
    }
    dbus_error_free(&error);
    dbus_connection_unref(bus);
    return enabled;
}

bool ready() {
    static std::once_flag once;
    static bool ready = false;
    std::call_once(once, [] {
        ready = atspi_init() >= 0;
        if (ready) atspi_set_timeout(kTimeoutMs, kTimeoutMs);
    });
    return ready;
}

std::mutex& mutex() {
    static std::mutex lock;
    return lock;
}

} // namespace vistrel::AtspiSession

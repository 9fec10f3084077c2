#include "tests/support/XdndDropTarget.h"

#include <QDeadlineTimer>
#include <QStringList>
#include <QThread>

#include <xcb/xcb.h>

#include <poll.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace vistrel {

namespace {

xcb_atom_t intern(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : XCB_NONE;
    std::free(reply);
    return atom;
}

QString atomName(xcb_connection_t* c, xcb_atom_t atom) {
    xcb_get_atom_name_reply_t* reply = xcb_get_atom_name_reply(c, xcb_get_atom_name(c, atom), nullptr);
    if (!reply) return {};
    const QString name = QString::fromLatin1(xcb_get_atom_name_name(reply), xcb_get_atom_name_name_length(reply));
    std::free(reply);
    return name;
}

void sync(xcb_connection_t* c) { std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); }

} // namespace

struct XdndDropTarget::State {
    xcb_connection_t* connection = nullptr;
    xcb_window_t window = XCB_NONE;
    xcb_atom_t type = XCB_NONE;
    xcb_atom_t aware, enter, position, status, leave, drop, finished, selection, actionCopy, typeList, property, incr;
    xcb_window_t source = XCB_NONE;
    bool offered = false; // the drag offers the type
    bool incoming = false; // an INCR transfer runs
    QByteArray received;
    std::thread thread;
    std::atomic<bool> stopping{false};
    mutable std::mutex mutex;
    std::optional<QByteArray> dropped;
    QStringList types;

    void send(xcb_window_t to, xcb_atom_t message, std::uint32_t a, std::uint32_t b, std::uint32_t c = 0,
              std::uint32_t d = 0, std::uint32_t e = 0) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = to;
        event.type = message;
        event.data.data32[0] = a;
        event.data.data32[1] = b;
        event.data.data32[2] = c;
        event.data.data32[3] = d;
        event.data.data32[4] = e;
        xcb_send_event(connection, 0, to, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
        xcb_flush(connection);
    }

    void noteTypes(const std::vector<xcb_atom_t>& atoms) {
        QStringList names;
        for (const xcb_atom_t atom : atoms)
            if (atom != XCB_NONE) names << atomName(connection, atom);
        std::lock_guard lock(mutex);
        types = names;
        offered = std::find(atoms.begin(), atoms.end(), type) != atoms.end();
    }

    void entered(const xcb_client_message_event_t& event) {
        source = event.data.data32[0];
        std::vector<xcb_atom_t> atoms;
        if (event.data.data32[1] & 1) {
            // More than three types: the source lists them on its window.
            xcb_get_property_reply_t* reply = xcb_get_property_reply(
                connection, xcb_get_property(connection, 0, source, typeList, XCB_ATOM_ATOM, 0, 1024), nullptr);
            if (reply) {
                const auto* values = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
                atoms.assign(values, values + xcb_get_property_value_length(reply) / 4);
                std::free(reply);
            }
        } else {
            atoms = {event.data.data32[2], event.data.data32[3], event.data.data32[4]};
        }
        noteTypes(atoms);
    }

    // Keeps the bytes of one property, deleting it (which asks an INCR source for the next part).
    bool takeProperty() {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            connection, xcb_get_property(connection, 1, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 64 * 1024 * 1024), nullptr);
        if (!reply) return false;
        const bool isIncr = reply->type == incr;
        const int length = xcb_get_property_value_length(reply);
        if (!isIncr) received.append(static_cast<const char*>(xcb_get_property_value(reply)), length);
        std::free(reply);
        xcb_flush(connection);
        if (isIncr) {
            incoming = true;
            return false;
        }
        return true;
    }

    void done() {
        send(source, finished, window, 1, actionCopy);
        std::lock_guard lock(mutex);
        dropped = received;
    }

    void handle(xcb_generic_event_t* generic) {
        const std::uint8_t kind = generic->response_type & 0x7f;
        if (kind == XCB_CLIENT_MESSAGE) {
            const auto& event = *reinterpret_cast<xcb_client_message_event_t*>(generic);
            if (event.type == enter) {
                entered(event);
            } else if (event.type == position) {
                source = event.data.data32[0];
                bool accept = false;
                {
                    std::lock_guard lock(mutex);
                    accept = offered;
                }
                send(source, status, window, accept ? 3 : 2, 0, 0, accept ? actionCopy : XCB_NONE);
            } else if (event.type == drop) {
                source = event.data.data32[0];
                received.clear();
                incoming = false;
                xcb_convert_selection(connection, window, selection, type, property, event.data.data32[2]);
                xcb_flush(connection);
            }
        } else if (kind == XCB_SELECTION_NOTIFY) {
            const auto& event = *reinterpret_cast<xcb_selection_notify_event_t*>(generic);
            if (event.property == XCB_NONE) {
                send(source, finished, window, 0, XCB_NONE);
                return;
            }
            if (takeProperty()) done();
        } else if (kind == XCB_PROPERTY_NOTIFY) {
            const auto& event = *reinterpret_cast<xcb_property_notify_event_t*>(generic);
            if (!incoming || event.atom != property || event.state != XCB_PROPERTY_NEW_VALUE) return;
            // An INCR part; an empty one ends the transfer.
            const int before = received.size();
            takeProperty();
            if (received.size() == before) {
                incoming = false;
                done();
            }
        }
    }

    void run() {
        pollfd descriptor{xcb_get_file_descriptor(connection), POLLIN, 0};
        while (!stopping) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
                handle(event);
                std::free(event);
            }
            poll(&descriptor, 1, 50);
        }
    }
};

XdndDropTarget::XdndDropTarget(const QString& display, const QRect& frame, const QString& type)
    : state_(std::make_unique<State>()) {
    State& s = *state_;
    const QByteArray name = display.toLocal8Bit();
    xcb_connection_t* c = s.connection = xcb_connect(name.constData(), nullptr);
    if (xcb_connection_has_error(c)) throw std::runtime_error("XdndDropTarget: cannot connect to " + name.toStdString());
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    s.type = intern(c, type.toLatin1().constData());
    s.aware = intern(c, "XdndAware");
    s.enter = intern(c, "XdndEnter");
    s.position = intern(c, "XdndPosition");
    s.status = intern(c, "XdndStatus");
    s.leave = intern(c, "XdndLeave");
    s.drop = intern(c, "XdndDrop");
    s.finished = intern(c, "XdndFinished");
    s.selection = intern(c, "XdndSelection");
    s.actionCopy = intern(c, "XdndActionCopy");
    s.typeList = intern(c, "XdndTypeList");
    s.property = intern(c, "VISTREL_TEST_DROP");
    s.incr = intern(c, "INCR");

    s.window = xcb_generate_id(c);
    const std::uint32_t values[] = {0x303030, XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, s.window, screen->root, std::int16_t(frame.x()), std::int16_t(frame.y()),
                      std::uint16_t(frame.width()), std::uint16_t(frame.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
    const QByteArray title("Drop target");
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, s.window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        std::uint32_t(title.size()), title.constData());
    // Where it asks to be (USPosition | USSize | PPosition | PSize), so a window manager keeps it there.
    const std::uint32_t hints[18] = {1 | 2 | 4 | 8, std::uint32_t(frame.x()), std::uint32_t(frame.y()),
                                     std::uint32_t(frame.width()), std::uint32_t(frame.height())};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, s.window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32, 18, hints);
    const std::uint32_t version = 5;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, s.window, s.aware, XCB_ATOM_ATOM, 32, 1, &version);
    xcb_map_window(c, s.window);
    sync(c);
    // Shown once the server answers for the window's attributes as viewable.
    const QDeadlineTimer deadline(5000);
    while (!deadline.hasExpired()) {
        xcb_get_window_attributes_reply_t* reply =
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, s.window), nullptr);
        const bool viewable = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(reply);
        if (viewable) break;
        QThread::msleep(20);
    }
    s.thread = std::thread([&s] { s.run(); });
}

XdndDropTarget::~XdndDropTarget() {
    state_->stopping = true;
    state_->thread.join();
    xcb_destroy_window(state_->connection, state_->window);
    xcb_disconnect(state_->connection);
}

std::optional<QByteArray> XdndDropTarget::waitForDrop(int milliseconds) {
    const QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired()) {
        {
            std::lock_guard lock(state_->mutex);
            if (state_->dropped) return state_->dropped;
        }
        QThread::msleep(50);
    }
    return std::nullopt;
}

QStringList XdndDropTarget::offeredTypes() const {
    std::lock_guard lock(state_->mutex);
    return state_->types;
}

} // namespace vistrel

#include "tests/support/X11Windows.h"

#include <QDeadlineTimer>
#include <QThread>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace vistrel {

struct X11Windows::State {
    xcb_connection_t* connection = nullptr;
    xcb_window_t root = 0;
    xcb_atom_t netName = 0;
    xcb_atom_t utf8 = 0;
    xcb_atom_t frameExtents = 0;
    xcb_atom_t state = 0;
    xcb_atom_t maximizedHorizontally = 0;
    xcb_atom_t maximizedVertically = 0;
    xcb_atom_t wmState = 0;
};

namespace {

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    auto* reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr);
    const xcb_atom_t result = reply ? reply->atom : 0;
    free(reply);
    return result;
}

QString property(xcb_connection_t* c, xcb_window_t window, xcb_atom_t name, xcb_atom_t type) {
    auto* reply = xcb_get_property_reply(c, xcb_get_property(c, 0, window, name, type, 0, 1024), nullptr);
    QString text;
    if (reply && xcb_get_property_value_length(reply) > 0)
        text = QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply)),
                                 xcb_get_property_value_length(reply));
    free(reply);
    return text;
}

// WM_NORMAL_HINTS: flags, x, y, width, height, min width, min height, …; PMinSize is bit 4.
QSize minimumSize(xcb_connection_t* c, xcb_window_t window) {
    auto* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 0, 18), nullptr);
    QSize size;
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= 7 * 4) {
        const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        if (values[0] & (1u << 4)) size = QSize(int(values[5]), int(values[6]));
    }
    free(reply);
    return size;
}

// A property of 32-bit values.
std::vector<uint32_t> cardinals(xcb_connection_t* c, xcb_window_t window, xcb_atom_t name, xcb_atom_t type) {
    auto* reply = xcb_get_property_reply(c, xcb_get_property(c, 0, window, name, type, 0, 64), nullptr);
    std::vector<uint32_t> values;
    if (reply && reply->format == 32) {
        const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        values.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    free(reply);
    return values;
}

} // namespace

std::vector<QRect> X11Windows::popups() const {
    xcb_connection_t* c = state_->connection;
    auto* tree = xcb_query_tree_reply(c, xcb_query_tree(c, state_->root), nullptr);
    std::vector<QRect> frames;
    if (!tree) return frames;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
        auto* attributes = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, children[i]), nullptr);
        auto* geometry = xcb_get_geometry_reply(c, xcb_get_geometry(c, children[i]), nullptr);
        if (attributes && geometry && attributes->override_redirect && attributes->map_state == XCB_MAP_STATE_VIEWABLE)
            frames.emplace_back(geometry->x, geometry->y, geometry->width + 2 * geometry->border_width,
                                geometry->height + 2 * geometry->border_width);
        free(attributes);
        free(geometry);
    }
    free(tree);
    return frames;
}

X11Windows::X11Windows(const QString& display) : state_(std::make_unique<State>()) {
    state_->connection = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    if (!state_->connection || xcb_connection_has_error(state_->connection)) {
        if (state_->connection) xcb_disconnect(state_->connection);
        throw std::runtime_error("cannot open the X display " + display.toStdString());
    }
    state_->root = xcb_setup_roots_iterator(xcb_get_setup(state_->connection)).data->root;
    state_->netName = atom(state_->connection, "_NET_WM_NAME");
    state_->utf8 = atom(state_->connection, "UTF8_STRING");
    state_->frameExtents = atom(state_->connection, "_NET_FRAME_EXTENTS");
    state_->state = atom(state_->connection, "_NET_WM_STATE");
    state_->maximizedHorizontally = atom(state_->connection, "_NET_WM_STATE_MAXIMIZED_HORZ");
    state_->maximizedVertically = atom(state_->connection, "_NET_WM_STATE_MAXIMIZED_VERT");
    state_->wmState = atom(state_->connection, "WM_STATE");
}

X11Windows::~X11Windows() { xcb_disconnect(state_->connection); }

std::vector<X11Windows::Window> X11Windows::windows() const {
    xcb_connection_t* c = state_->connection;
    std::vector<Window> found;
    // Root, a window manager's frames (and their inner parents), then the clients; each window
    // with the stacking place of its top-level ancestor (the root lists its children from the
    // bottom up).
    std::vector<std::pair<xcb_window_t, int>> pending{{state_->root, 0}};
    for (int depth = 0; depth < 3; ++depth) {
        std::vector<std::pair<xcb_window_t, int>> next;
        for (const auto& [parent, parentOrder] : pending) {
            auto* tree = xcb_query_tree_reply(c, xcb_query_tree(c, parent), nullptr);
            if (!tree) continue;
            const xcb_window_t* children = xcb_query_tree_children(tree);
            for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
                const xcb_window_t w = children[i];
                const int order = depth == 0 ? i : parentOrder;
                next.emplace_back(w, order);
                QString name = property(c, w, state_->netName, state_->utf8);
                if (name.isEmpty()) name = property(c, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING);
                if (name.isEmpty()) continue;
                Window window;
                window.id = w;
                window.name = name;
                window.stackingOrder = order;
                auto* attributes = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr);
                window.viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
                free(attributes);
                auto* geometry = xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr);
                auto* origin = xcb_translate_coordinates_reply(
                    c, xcb_translate_coordinates(c, w, state_->root, 0, 0), nullptr);
                if (geometry && origin)
                    window.geometry = QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
                free(geometry);
                free(origin);
                window.minimumSize = minimumSize(c, w);
                const auto extents = cardinals(c, w, state_->frameExtents, XCB_ATOM_CARDINAL);
                if (extents.size() == 4)
                    window.frameExtents = QMargins(int(extents[0]), int(extents[2]), int(extents[1]), int(extents[3]));
                // WM_STATE: the state (1 is NormalState), then an icon window.
                const auto wmState = cardinals(c, w, state_->wmState, state_->wmState);
                window.managed = extents.size() == 4 && !wmState.empty() && wmState[0] == 1;
                const auto states = cardinals(c, w, state_->state, XCB_ATOM_ATOM);
                const auto holds = [&states](xcb_atom_t a) { return std::find(states.begin(), states.end(), a) != states.end(); };
                window.maximized = holds(state_->maximizedHorizontally) && holds(state_->maximizedVertically);
                found.push_back(window);
            }
            free(tree);
        }
        pending = std::move(next);
    }
    return found;
}

std::optional<X11Windows::Window> X11Windows::find(const QString& name) const {
    for (const Window& window : windows())
        if (window.name == name && window.viewable) return window;
    return std::nullopt;
}

std::optional<X11Windows::Window> X11Windows::waitFor(const QString& name, int timeoutMs, bool viewable) const {
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        const auto window = find(name);
        if (viewable == window.has_value()) {
            if (window) return window;
            for (const Window& any : windows())
                if (any.name == name) return any;
            return Window{0, name, {}, {}, false};
        }
        if (deadline.hasExpired()) return std::nullopt;
        QThread::msleep(50);
    }
}

quint32 X11Windows::activeWindow() const {
    const std::vector<uint32_t> active =
        cardinals(state_->connection, state_->root, atom(state_->connection, "_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW);
    return active.empty() ? 0 : active.front();
}

void X11Windows::maximize(quint32 window) const {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = state_->state;
    message.data.data32[0] = 1; // _NET_WM_STATE_ADD
    message.data.data32[1] = state_->maximizedHorizontally;
    message.data.data32[2] = state_->maximizedVertically;
    message.data.data32[3] = 2; // from a pager or another tool
    xcb_send_event(state_->connection, 0, state_->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(state_->connection);
}

void X11Windows::move(quint32 window, QPoint to) const {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom(state_->connection, "_NET_MOVERESIZE_WINDOW");
    // Static gravity (the window's own corner, not its frame's), x and y given, from a pager (2).
    message.data.data32[0] = 10 | (1u << 8) | (1u << 9) | (2u << 12);
    message.data.data32[1] = quint32(to.x());
    message.data.data32[2] = quint32(to.y());
    xcb_send_event(state_->connection, 0, state_->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(state_->connection);
}

void X11Windows::minimize(quint32 window) const {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom(state_->connection, "WM_CHANGE_STATE");
    message.data.data32[0] = 3; // IconicState
    xcb_send_event(state_->connection, 0, state_->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(state_->connection);
}

void X11Windows::requestClose(const Window& window) const {
    xcb_connection_t* c = state_->connection;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window.id;
    event.type = atom(c, "WM_PROTOCOLS");
    event.data.data32[0] = atom(c, "WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(c, 0, window.id, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    xcb_flush(c);
}

QImage X11Windows::grabScreen() const {
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(state_->connection)).data;
    return grab(QRect(0, 0, screen->width_in_pixels, screen->height_in_pixels));
}

QImage X11Windows::grab(const QRect& area) const {
    xcb_connection_t* c = state_->connection;
    const int w = area.width();
    const int h = area.height();
    QImage image(w, h, QImage::Format_RGB32);
    // In bands, so no single reply exceeds the server's request size.
    constexpr int band = 128;
    for (int y = 0; y < h; y += band) {
        const int rows = std::min(band, h - y);
        auto* reply = xcb_get_image_reply(c,
                                          xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, state_->root, int16_t(area.x()),
                                                        int16_t(area.y() + y), uint16_t(w), uint16_t(rows), ~0u),
                                          nullptr);
        if (!reply) return {};
        const uint8_t* data = xcb_get_image_data(reply);
        const int stride = xcb_get_image_data_length(reply) / rows;
        for (int row = 0; row < rows; ++row)
            memcpy(image.scanLine(y + row), data + row * stride, size_t(std::min(stride, w * 4)));
        free(reply);
    }
    return image;
}

} // namespace vistrel

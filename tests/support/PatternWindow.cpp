#include "tests/support/PatternWindow.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace vistrel {

namespace {

constexpr QRgb kColours[PatternWindow::kRows][PatternWindow::kColumns] = {
    {0xffe53935, 0xff43a047, 0xff1e88e5, 0xfffdd835},
    {0xff8e24aa, 0xff00acc1, 0xfffb8c00, 0xff6d4c41},
    {0xffffffff, 0xff212121, 0xff6c3bff, 0xff7cb342},
};

xcb_atom_t intern(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

void sync(xcb_connection_t* c) { std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); }

} // namespace

struct PatternWindow::State {
    xcb_connection_t* connection = nullptr;
    xcb_window_t window = XCB_NONE;
    xcb_pixmap_t tile = XCB_NONE;
};

PatternWindow::PatternWindow(const QString& display, const Options& options) : state_(std::make_unique<State>()) {
    const QByteArray name = display.toLocal8Bit();
    xcb_connection_t* c = state_->connection = xcb_connect(name.constData(), nullptr);
    if (xcb_connection_has_error(c)) throw std::runtime_error("PatternWindow: cannot connect to " + name.toStdString());
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;

    std::uint32_t mask = XCB_CW_BACK_PIXEL;
    std::uint32_t value = options.plain.value_or(0) & 0xffffff;
    if (!options.plain) {
        const int width = kCellWidth * kColumns;
        const int height = kCellHeight * kRows;
        std::vector<std::uint32_t> pixels(std::size_t(width * height));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) pixels[std::size_t(y * width + x)] = colourAt({x, y}) & 0xffffff;
        state_->tile = xcb_generate_id(c);
        xcb_create_pixmap(c, screen->root_depth, state_->tile, screen->root, std::uint16_t(width), std::uint16_t(height));
        const xcb_gcontext_t gc = xcb_generate_id(c);
        xcb_create_gc(c, gc, state_->tile, 0, nullptr);
        xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, state_->tile, gc, std::uint16_t(width), std::uint16_t(height), 0, 0, 0,
                      screen->root_depth, std::uint32_t(pixels.size() * 4), reinterpret_cast<const std::uint8_t*>(pixels.data()));
        xcb_free_gc(c, gc);
        mask = XCB_CW_BACK_PIXMAP;
        value = state_->tile;
    }
    state_->window = xcb_generate_id(c);
    const QRect& f = options.frame;
    if (options.translucent) {
        // The first 32-bit TrueColor visual; such a window needs a colormap and a border colour of its own.
        xcb_visualid_t visual = XCB_NONE;
        for (xcb_depth_iterator_t d = xcb_screen_allowed_depths_iterator(screen); d.rem && !visual; xcb_depth_next(&d))
            if (d.data->depth == 32)
                for (xcb_visualtype_iterator_t v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v))
                    if (v.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR) {
                        visual = v.data->visual_id;
                        break;
                    }
        if (!visual) throw std::runtime_error("PatternWindow: the display has no 32-bit visual");
        const xcb_colormap_t colormap = xcb_generate_id(c);
        xcb_create_colormap(c, XCB_COLORMAP_ALLOC_NONE, colormap, screen->root, visual);
        const QRgb plain = options.plain.value_or(0);
        const std::uint32_t alpha = qAlpha(plain);
        const std::uint32_t values[] = {(alpha << 24) | ((qRed(plain) * alpha / 255) << 16) |
                                            ((qGreen(plain) * alpha / 255) << 8) | (qBlue(plain) * alpha / 255),
                                        0, colormap};
        xcb_create_window(c, 32, state_->window, screen->root, std::int16_t(f.x()), std::int16_t(f.y()),
                          std::uint16_t(f.width()), std::uint16_t(f.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, visual,
                          XCB_CW_BACK_PIXEL | XCB_CW_BORDER_PIXEL | XCB_CW_COLORMAP, values);
    } else {
        xcb_create_window(c, XCB_COPY_FROM_PARENT, state_->window, screen->root, std::int16_t(f.x()), std::int16_t(f.y()),
                          std::uint16_t(f.width()), std::uint16_t(f.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          screen->root_visual, mask, &value);
    }
    const QByteArray title = options.title.toUtf8();
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, state_->window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        std::uint32_t(title.size()), title.constData());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, state_->window, intern(c, "_NET_WM_NAME"), intern(c, "UTF8_STRING"), 8,
                        std::uint32_t(title.size()), title.constData());
    const QByteArray wmClass = options.instance.toLatin1() + '\0' + options.className.toLatin1() + '\0';
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, state_->window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                        std::uint32_t(wmClass.size()), wmClass.constData());
    if (options.pid)
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, state_->window, intern(c, "_NET_WM_PID"), XCB_ATOM_CARDINAL, 32, 1,
                            &options.pid);
    if (!options.windowType.isEmpty()) {
        const xcb_atom_t type = intern(c, options.windowType.toLatin1().constData());
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, state_->window, intern(c, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1,
                            &type);
    }
    if (options.opacity) {
        const auto value = std::uint32_t(std::clamp(*options.opacity, 0.0, 1.0) * 0xFFFFFFFFu);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, state_->window, intern(c, "_NET_WM_WINDOW_OPACITY"),
                            XCB_ATOM_CARDINAL, 32, 1, &value);
    }
    xcb_map_window(c, state_->window);
    sync(c);
}

PatternWindow::~PatternWindow() {
    xcb_destroy_window(state_->connection, state_->window);
    if (state_->tile != XCB_NONE) xcb_free_pixmap(state_->connection, state_->tile);
    sync(state_->connection);
    xcb_disconnect(state_->connection);
}

std::uint32_t PatternWindow::id() const { return state_->window; }

void PatternWindow::setFrame(const QRect& frame) {
    const std::uint32_t values[] = {std::uint32_t(frame.x()), std::uint32_t(frame.y()), std::uint32_t(frame.width()),
                                    std::uint32_t(frame.height())};
    xcb_configure_window(state_->connection, state_->window,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                         values);
    sync(state_->connection);
}

void PatternWindow::hide() {
    xcb_unmap_window(state_->connection, state_->window);
    sync(state_->connection);
}

void PatternWindow::setPlain(QRgb colour) {
    const std::uint32_t pixel = colour & 0xffffff;
    xcb_change_window_attributes(state_->connection, state_->window, XCB_CW_BACK_PIXEL, &pixel);
    xcb_clear_area(state_->connection, 0, state_->window, 0, 0, 0, 0);
    sync(state_->connection);
}

QRgb PatternWindow::colourAt(QPoint local) {
    const int width = kCellWidth * kColumns;
    const int height = kCellHeight * kRows;
    const int x = ((local.x() % width) + width) % width;
    const int y = ((local.y() % height) + height) % height;
    return kColours[y / kCellHeight][x / kCellWidth];
}

QPoint PatternWindow::cellCentre(QPoint local) {
    const auto centre = [](int value, int cell) { return value - ((value % cell) + cell) % cell + cell / 2; };
    return {centre(local.x(), kCellWidth), centre(local.y(), kCellHeight)};
}

} // namespace vistrel

#include "Vistrel/platform/linux/x11/XcbWindowSizer.h"

#include "Vistrel/platform/linux/x11/XcbConnection.h"

#include <exception>

namespace vistrel {

void XcbWindowSizer::resize(std::uint32_t windowID, QSize size) {
    if (windowID == 0 || size.width() <= 0 || size.height() <= 0) return;
    try {
        XcbConnection connection(display_);
        const std::uint32_t values[] = {std::uint32_t(size.width()), std::uint32_t(size.height())};
        const xcb_void_cookie_t cookie = xcb_configure_window_checked(
            connection.get(), windowID, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, values);
        // Waiting for the answer makes the request reach the server before the take starts; an
        // error (the window went away) is dropped.
        std::free(xcb_request_check(connection.get(), cookie));
    } catch (const std::exception&) {
        // No display: nothing to resize.
    }
}

} // namespace vistrel

#include "Vistrel/platform/linux/x11/XcbPointerSnapshot.h"

#include "Vistrel/platform/linux/x11/XcbConnection.h"

#include <xcb/xfixes.h>

#include <algorithm>
#include <exception>

namespace vistrel {

std::optional<PointerPicture> XcbPointerSnapshot::current() {
    try {
        XcbConnection connection(display_);
        xcb_connection_t* c = connection.get();
        const XcbReply<xcb_xfixes_query_version_reply_t> version{
            xcb_xfixes_query_version_reply(c, xcb_xfixes_query_version(c, 4, 0), nullptr)};
        if (!version || version->major_version < 1) return std::nullopt;
        const XcbReply<xcb_xfixes_get_cursor_image_reply_t> reply{
            xcb_xfixes_get_cursor_image_reply(c, xcb_xfixes_get_cursor_image(c), nullptr)};
        if (!reply || reply->width == 0 || reply->height == 0) return std::nullopt;
        // XFixes hands premultiplied ARGB words, QImage's ARGB32_Premultiplied layout.
        PointerPicture pointer;
        pointer.image = QImage(reply->width, reply->height, QImage::Format_ARGB32_Premultiplied);
        if (pointer.image.isNull()) return std::nullopt;
        const std::uint32_t* pixels = xcb_xfixes_get_cursor_image_cursor_image(reply.get());
        for (int y = 0; y < pointer.image.height(); ++y)
            std::copy_n(pixels + std::size_t(y) * reply->width, reply->width,
                        reinterpret_cast<std::uint32_t*>(pointer.image.scanLine(y)));
        pointer.hotSpot = QPoint(reply->xhot, reply->yhot);
        pointer.position = QPoint(reply->x, reply->y);
        return pointer;
    } catch (const std::exception&) {
        return std::nullopt; // no display to ask
    }
}

} // namespace vistrel

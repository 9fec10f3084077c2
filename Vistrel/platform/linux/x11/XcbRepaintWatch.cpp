#include "Vistrel/platform/linux/x11/XcbRepaintWatch.h"

#include <xcb/damage.h>

#include <cstdlib>

namespace vistrel {

XcbRepaintWatch::XcbRepaintWatch(XcbConnection& connection, xcb_drawable_t drawable, const QRegion& part,
                                 double host, double longest)
    : connection_(connection), part_(part), since_(host), longest_(longest) {
    if (part_.isEmpty()) return;
    xcb_connection_t* c = connection_.get();
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(c, &xcb_damage_id);
    if (!extension || !extension->present) return;
    // The server takes no other request of the extension before the version is agreed.
    const XcbReply<xcb_damage_query_version_reply_t> version(xcb_damage_query_version_reply(
        c, xcb_damage_query_version(c, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION), nullptr));
    if (!version) return;
    damage_ = xcb_generate_id(c);
    // Each report is a part newly drawn: what was drawn before is not reported again.
    xcb_damage_create(c, damage_, drawable, XCB_DAMAGE_REPORT_LEVEL_DELTA_RECTANGLES);
    notifyType_ = std::uint8_t(extension->first_event + XCB_DAMAGE_NOTIFY);
    // A new damage object starts with all that is shown of its window as drawn, and reports it:
    // that is not drawing, and while it stays, nothing in it would be reported as new.
    xcb_damage_subtract(c, damage_, XCB_NONE, XCB_NONE);
    // Drawing after this point is reported: the server has the damage object before any
    // request that follows on another connection.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    readReports(host);
    drawn_ = QRegion();
    lastDrawnInPart_.reset();
}

XcbRepaintWatch::~XcbRepaintWatch() {
    if (damage_ == 0) return;
    xcb_damage_destroy(connection_.get(), damage_);
    xcb_flush(connection_.get());
}

bool XcbRepaintWatch::settled(double host) {
    readReports(host);
    if (part_.subtracted(drawn_).isEmpty()) return true;
    if (lastDrawnInPart_ && host - *lastDrawnInPart_ >= kQuietSeconds) return true;
    return host - since_ >= longest_;
}

void XcbRepaintWatch::readReports(double host) {
    if (damage_ == 0) return;
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_.get())) {
        if ((event->response_type & 0x7f) == notifyType_) {
            const auto* notify = reinterpret_cast<const xcb_damage_notify_event_t*>(event);
            if (notify->damage == damage_) {
                const QRect area(notify->area.x, notify->area.y, notify->area.width, notify->area.height);
                drawn_ += area;
                if (part_.intersects(area)) lastDrawnInPart_ = host;
            }
        }
        std::free(event);
    }
}

void XcbRepaintWatch::askToDraw(XcbConnection& connection, xcb_window_t window, std::uint16_t width,
                                std::uint16_t height) {
    xcb_expose_event_t expose{};
    expose.response_type = XCB_EXPOSE;
    expose.window = window;
    expose.width = width;
    expose.height = height;
    xcb_send_event(connection.get(), 0, window, XCB_EVENT_MASK_EXPOSURE, reinterpret_cast<const char*>(&expose));
}

} // namespace vistrel

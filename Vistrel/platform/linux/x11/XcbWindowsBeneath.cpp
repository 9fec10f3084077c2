#include "Vistrel/platform/linux/x11/XcbWindowsBeneath.h"

#include <QPainter>

#include <xcb/composite.h>

namespace vistrel {

namespace {

// Past this many rectangles a window's part is read as one: a region cut by many edges would
// cost a round trip each.
constexpr int kMostReadsPerWindow = 8;

} // namespace

XcbWindowsBeneath::XcbWindowsBeneath(XcbConnection& connection, XcbImageReader& reader)
    : connection_(connection), reader_(reader) {
    xcb_connection_t* c = connection_.get();
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(c, &xcb_composite_id);
    if (!extension || !extension->present) return;
    // NameWindowPixmap came with version 0.2.
    const XcbReply<xcb_composite_query_version_reply_t> version(
        xcb_composite_query_version_reply(c, xcb_composite_query_version(c, 0, 4), nullptr));
    if (!version || (version->major_version == 0 && version->minor_version < 2)) return;
    const XcbReply<xcb_generic_error_t> error(
        xcb_request_check(c, xcb_composite_redirect_subwindows_checked(c, connection_.root(),
                                                                       XCB_COMPOSITE_REDIRECT_AUTOMATIC)));
    redirected_ = !error;
}

XcbWindowsBeneath::~XcbWindowsBeneath() {
    if (!redirected_) return;
    xcb_composite_unredirect_subwindows(connection_.get(), connection_.root(),
                                        XCB_COMPOSITE_REDIRECT_AUTOMATIC);
    xcb_flush(connection_.get());
}

QRegion XcbWindowsBeneath::paint(QImage& image, QPoint origin, const QRegion& region,
                                 const std::vector<XcbTopLevels::Shown>& windows, bool blend) {
    if (!redirected_ || region.isEmpty()) return {};
    const QRect bounds = region.boundingRect();
    if (scratch_.width() < bounds.width() || scratch_.height() < bounds.height())
        scratch_ = QImage(bounds.size().expandedTo(scratch_.size()), QImage::Format_RGB32);
    QPainter painter(&scratch_);
    QRegion had;
    bool any = false;
    for (const XcbTopLevels::Shown& window : windows) {
        const QRegion part = region.intersected(window.frame);
        if (part.isEmpty()) continue;
        xcb_connection_t* c = connection_.get();
        const xcb_pixmap_t pixmap = xcb_generate_id(c);
        // Fails for a window gone or no longer shown since the stack was read.
        const XcbReply<xcb_generic_error_t> error(
            (window.depth == 24 || window.depth == 32)
                ? xcb_request_check(c, xcb_composite_name_window_pixmap_checked(c, window.window, pixmap))
                : nullptr);
        if (error || (window.depth != 24 && window.depth != 32)) {
            had -= part;
            continue;
        }
        const bool translucent = blend && window.depth == 32;
        painter.setCompositionMode(translucent ? QPainter::CompositionMode_SourceOver
                                               : QPainter::CompositionMode_Source);
        const std::vector<QRect> reads = part.rectCount() > kMostReadsPerWindow
                                             ? std::vector<QRect>{part.boundingRect()}
                                             : std::vector<QRect>(part.begin(), part.end());
        for (const QRect& rect : reads) {
            const QImage shown = reader_.read(pixmap, rect.translated(-window.frame.topLeft()));
            if (shown.isNull()) {
                had -= rect;
                continue;
            }
            if (!any) scratch_.fill(Qt::black);
            any = true;
            // A 32-bit window's pixels are premultiplied; the server's own drawing ignores the alpha.
            const QImage pixels = translucent
                                      ? QImage(shown.constBits(), shown.width(), shown.height(),
                                               shown.bytesPerLine(), QImage::Format_ARGB32_Premultiplied)
                                      : shown;
            painter.drawImage(rect.topLeft() - bounds.topLeft(), pixels);
            had += QRegion(rect).intersected(part);
        }
        xcb_free_pixmap(c, pixmap);
    }
    painter.end();
    had &= region;
    if (had.isEmpty()) return {};
    QPainter out(&image);
    out.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& rect : had)
        out.drawImage(rect.topLeft() - origin, scratch_, rect.translated(-bounds.topLeft()));
    return had;
}

} // namespace vistrel

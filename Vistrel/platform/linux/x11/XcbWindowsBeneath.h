#pragma once

// What the screen would show where some windows stand were they not there: the windows beneath,
// each read from its own picture (the X Composite extension) as it is now, in their stacking
// order. While it lives, the root's children are redirected automatically: the server still
// draws the screen as before, and each top-level window (a window manager's frame with the
// client inside it) also keeps its whole content in a pixmap, drawn even where another window
// covers it. Automatic redirection goes alongside a compositing manager's (only one client may
// redirect manually); the server lets it go with the connection, should the process die.
//
// The pixmap of a window is named anew for each read, so a window that was resized, hidden or
// shown again is never read from a pixmap the server no longer draws into. A window that is gone
// or no longer shown by the time it is read is passed over, and so is a window of a depth other
// than 24 or 32: the caller keeps what it had there.

#include "Vistrel/platform/linux/x11/XcbConnection.h"
#include "Vistrel/platform/linux/x11/XcbImageReader.h"
#include "Vistrel/platform/linux/x11/XcbTopLevels.h"

#include <QImage>
#include <QRegion>

#include <vector>

namespace vistrel {

class XcbWindowsBeneath {
public:
    // Redirects the root's children when the server has Composite 0.2 or later; else available()
    // is false and paint() paints nothing.
    XcbWindowsBeneath(XcbConnection& connection, XcbImageReader& reader);
    ~XcbWindowsBeneath();
    XcbWindowsBeneath(const XcbWindowsBeneath&) = delete;
    XcbWindowsBeneath& operator=(const XcbWindowsBeneath&) = delete;

    bool available() const { return redirected_; }

    // Paints into `image`, whose top left is `origin` in root coordinates, the parts of `region`
    // (root coordinates) that `windows` (bottom to top, the windows that stay in the picture)
    // cover, read from each window now. Answers the part painted: where a window could not be
    // read, nothing is painted, not even a window below it that the screen does not show there.
    // A 32-bit window is laid over the ones below by its alpha when `blend` (a compositing manager
    // draws the screen), else taken as it is, as the server draws it.
    QRegion paint(QImage& image, QPoint origin, const QRegion& region,
                  const std::vector<XcbTopLevels::Shown>& windows, bool blend);

private:
    // The window's content at `rect` (its own coordinates, border included), or a null picture.
    QImage read(xcb_window_t window, const QRect& rect);

    XcbConnection& connection_;
    XcbImageReader& reader_;
    bool redirected_ = false;
    QImage scratch_;
};

} // namespace vistrel

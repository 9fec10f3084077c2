#pragma once

// Waits for windows to draw a part of a drawable anew, through the X Damage extension: the server
// reports each part of the drawable that is drawn for the first time since the watch began (what
// was drawn before does not count). The wait is over once the part was drawn whole, or once
// drawing in it stopped for kQuietSeconds after it began (a client that draws only some of it),
// or at the longest wait it was given; a server without the extension shows nothing, so there
// only the longest wait ends it.
//
// Drawing on the root includes the windows on it. The watch reads its events on the connection
// of its thread, which must ask for no other events.

#include "Vistrel/platform/linux/x11/XcbConnection.h"

#include <QRegion>

#include <cstdint>
#include <optional>

namespace vistrel {

class XcbRepaintWatch {
public:
    static constexpr double kQuietSeconds = 0.04;

    // Waits from `host` (seconds) for `part` of `drawable` (in its coordinates) to be drawn, at
    // most `longest` seconds. Once it returns, the server reports whatever is drawn.
    XcbRepaintWatch(XcbConnection& connection, xcb_drawable_t drawable, const QRegion& part, double host,
                    double longest);
    ~XcbRepaintWatch();
    XcbRepaintWatch(const XcbRepaintWatch&) = delete;
    XcbRepaintWatch& operator=(const XcbRepaintWatch&) = delete;

    // Whether the wait is over at `host`; reads what the server reported meanwhile.
    bool settled(double host);

    // A window asked to draw itself whole (an Expose of all of it, as the server sends when it
    // uncovers a window), for windows that may have drawn before a watch began.
    static void askToDraw(XcbConnection& connection, xcb_window_t window, std::uint16_t width, std::uint16_t height);

private:
    void readReports(double host);

    XcbConnection& connection_;
    std::uint32_t damage_ = 0; // none without the extension
    std::uint8_t notifyType_ = 0;
    const QRegion part_;
    const double since_;
    const double longest_;
    QRegion drawn_;
    std::optional<double> lastDrawnInPart_;
};

} // namespace vistrel

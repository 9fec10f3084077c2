#pragma once

// Pictures of a display, a window or an area of a display, through the desktop's screen grabber:
// our own windows are never in them, the desktop-type windows (icons) only when asked for. Each
// grab takes one picture of a stream opened for it and waits at most kWaitMs for it.
// Coordinates are global screen pixels; on this desktop a point is a pixel, so every grab has
// scale 1. Errors are thrown as ShotError. Main thread.

#include "Vistrel/platform/ScreenGrabber.h"
#include "Vistrel/shots/ShotGrab.h"

#include <QPoint>
#include <QRect>

#include <optional>
#include <vector>

namespace vistrel {

class ShotGrabber {
public:
    struct Options {
        bool showsDesktopIcons = false;
    };
    struct DisplayImage {
        std::uint32_t displayID = 0;
        QRect bounds;
        QImage image;
    };

    static constexpr int kWaitMs = 3000;
    // An area that comes out one colour is grabbed again this many times, this far apart, before
    // it is believed: a window uncovered a moment before may not have repainted yet.
    static constexpr int kOneColourRetries = 3;
    static constexpr int kOneColourRetryMs = 100;

    explicit ShotGrabber(ScreenGrabber& screens) : screens_(screens) {}
    ScreenGrabber& screens() const { return screens_; }

    // The display containing `point` (the first in the system's order), else the main one.
    std::optional<std::uint32_t> displayAt(QPoint point);
    // The display `rect` overlaps most; none when it meets no display.
    std::optional<std::uint32_t> displayFor(const QRect& rect);
    // The frontmost listed window containing `point`.
    std::optional<ScreenWindow> windowAt(QPoint point);
    // The frontmost listed window whose title or application contains `name` (letter case
    // ignored); an exact title wins over a part of one.
    std::optional<ScreenWindow> windowNamed(const QString& name);

    // Throws noDisplay when the display is not connected.
    DisplayImage grabDisplay(std::uint32_t displayID, Options options);
    std::vector<DisplayImage> grabAllDisplays(Options options);
    // The window's own content, whatever covers it; throws windowGone when it is not listed.
    ShotGrab grabWindow(std::uint32_t windowID);
    // `rect` on the display (none: the one it overlaps most), clipped to it. Throws failed with
    // "the area has no size" for an empty rectangle, "the area is off screen" for one that meets
    // no display, and noDisplay for a display that is not connected.
    ShotGrab grabArea(const QRect& rect, std::optional<std::uint32_t> displayID, Options options);

    // Whether every pixel has the same colour (alpha aside).
    static bool isOneColour(const QImage& image);

private:
    std::optional<ScreenDisplay> display(std::uint32_t id);
    QImage picture(const ScreenGrabber::Request& request);
    // The picture, grabbed again while it is one colour and the screen may still change.
    QImage settledPicture(const ScreenGrabber::Request& request);

    ScreenGrabber& screens_;
};

} // namespace vistrel

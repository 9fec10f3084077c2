#pragma once

// What a take records: a display, one window, a rectangle of a display, or an attached device's
// screen. Identifiers are the platform's: on X11 a display is a RandR output and a window is the
// client window's id; rectangles are in root-window pixels (origin at the top left of the root,
// y growing downward), which on X11 are also the points the rest of the program uses (scale 1).

#include <QRectF>
#include <QString>

#include <cstdint>

namespace vistrel {

struct CaptureTarget {
    // Stored nowhere: the order is the declared order of the cases.
    enum class Kind { display, window, area, device };

    Kind kind = Kind::display;
    std::uint32_t displayID = 0; // display, area
    std::uint32_t windowID = 0;  // window
    QRectF rect;                 // area
    QString deviceID;            // device

    static CaptureTarget display(std::uint32_t id) { return {Kind::display, id, 0, {}, {}}; }
    static CaptureTarget window(std::uint32_t id) { return {Kind::window, 0, id, {}, {}}; }
    static CaptureTarget area(std::uint32_t displayID, const QRectF& rect) { return {Kind::area, displayID, 0, rect, {}}; }
    static CaptureTarget device(const QString& id) { return {Kind::device, 0, 0, {}, id}; }

    // Same case and the same payload; only the fields of the case count.
    bool operator==(const CaptureTarget& other) const;
};

} // namespace vistrel

#pragma once

// What the window properties say about a set of windows, read with one round trip: the title
// (_NET_WM_NAME, else WM_NAME), WM_CLASS, _NET_WM_PID, _NET_WM_WINDOW_TYPE, the opacity it asks for
// (_NET_WM_WINDOW_OPACITY) and whether the window manager marked it as a client (WM_STATE).

#include "Vistrel/platform/linux/x11/XcbConnection.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace vistrel {

struct XcbWindowFacts {
    enum class Type { other, normal, desktop, dock, notification };

    QString title;
    QString instance;  // WM_CLASS, first string
    QString className; // WM_CLASS, second string
    std::uint32_t pid = 0;
    Type type = Type::other;
    bool hasType = false;
    bool hasWmState = false;
    double opacity = 1; // 0…1

    // A window with no properties at all (a window manager's frame, an input-only helper).
    bool describesClient() const { return hasWmState || !instance.isEmpty() || !className.isEmpty(); }
    // WM_CLASS class, else the process's name, else empty.
    QString appName() const;
    // The name the application's desktop entry gives it (DesktopEntryNames), else empty.
    QString entryName() const;

    static std::vector<XcbWindowFacts> read(XcbConnection& connection, const std::vector<xcb_window_t>& windows);
};

} // namespace vistrel

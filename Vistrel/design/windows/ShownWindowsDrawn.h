#pragma once

// Waits for the first screen: every top-level window shown so far on screen and painted (a
// widget window paints as it is exposed). What a launch does after that (the bus, the tray, files)
// then holds up no window that is still to be drawn, such as a sheet opened over the main window.

#include <QObject>

#include <functional>

namespace vistrel {

// Calls `done` once, on this thread, when each visible top-level window has been exposed: at
// once when they all have; never after `context` goes.
void whenShownWindowsDrawn(QObject* context, std::function<void()> done);

} // namespace vistrel

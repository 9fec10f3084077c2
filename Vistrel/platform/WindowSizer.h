#pragma once

// Sets the size of another application's window, keeping its position: the record panel makes a
// window a standard size right before recording it. Best effort: a window that is gone or a
// window manager that refuses leaves the window as it was, without a message.

#include <QSize>

#include <cstdint>

namespace vistrel {

class WindowSizer {
public:
    virtual ~WindowSizer() = default;
    virtual void resize(std::uint32_t windowID, QSize size) = 0;
};

} // namespace vistrel

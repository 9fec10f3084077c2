#pragma once

// Resizes a client window with a ConfigureWindow request (a window manager turns it into a
// ConfigureRequest of its own and applies it to the frame).

#include "Vistrel/platform/WindowSizer.h"

#include <QString>

namespace vistrel {

class XcbWindowSizer final : public WindowSizer {
public:
    // `display` empty takes DISPLAY.
    explicit XcbWindowSizer(QString display = {}) : display_(std::move(display)) {}
    void resize(std::uint32_t windowID, QSize size) override;

private:
    QString display_;
};

} // namespace vistrel

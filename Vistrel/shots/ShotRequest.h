#pragma once

// What to take a shot of. Without a target the capturer asks: the display under the pointer, a
// window picked with the target lock, an area dragged on the screen.

#include "VistrelCore/shots/ShotCaptureMode.h"

#include <QRect>
#include <QString>

#include <cstdint>
#include <optional>

namespace vistrel {

struct ShotRequest {
    ShotCaptureMode mode = ShotCaptureMode::display;
    std::optional<std::uint32_t> displayID;
    std::optional<std::uint32_t> windowID;
    // A window found by its title or application (the command line's and links' form).
    std::optional<QString> windowName;
    // Global screen pixels.
    std::optional<QRect> area;
};

} // namespace vistrel

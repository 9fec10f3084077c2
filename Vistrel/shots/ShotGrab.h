#pragma once

// One captured picture before it becomes a shot: what the grabs, the scrolling capture and the
// sample picture of the user-interface tests hand to the finishing step.

#include "VistrelCore/shots/ShotCaptureMode.h"

#include <QImage>
#include <QPoint>
#include <QString>

#include <optional>

namespace vistrel {

struct ShotGrab {
    QImage image;
    // Where the picture's top left lay on the screen (global pixels); none when it is no part
    // of the screen (the sample picture, a stitched scroll).
    std::optional<QPoint> origin;
    double scale = 1; // pixels per point
    ShotCaptureMode mode = ShotCaptureMode::display;
    std::optional<QString> appName;
    std::optional<QString> windowTitle;
    bool frozen = false;
    std::optional<QString> title; // none: the default title for the time it is saved
};

} // namespace vistrel

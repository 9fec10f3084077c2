#pragma once

#include "VistrelCore/project/NRect.h"

#include <QJsonObject>
#include <QJsonValue>

#include <optional>

namespace vistrel {

// One step of the mouse wheel or a touchpad's scroll, which moves what is under the pointer.
struct ScrollEvent {
    // Seconds on the take's recording clock.
    double t = 0;
    // Position of the pointer in fractions of the captured area.
    double x = 0.5;
    double y = 0.5;
    // How far, in wheel steps: positive scrolls down and right.
    double dx = 0;
    double dy = 0;
    // Where the content it moved is (the box around what changed on screen as it went), when the
    // take's picture has been read.
    std::optional<NRect> contentBox;

    bool operator==(const ScrollEvent&) const = default;

    // Only a finite "t" is required; other keys fall back to their defaults.
    static std::optional<ScrollEvent> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
};

} // namespace vistrel

#pragma once

#include "VistrelCore/project/NRect.h"
#include "VistrelCore/shots/Shot.h"
#include "VistrelCore/shottools/ShotNiloContext.h"

#include <QString>

namespace vistrel {

// The geometry shot marks are placed in: the shot and its pixel size.
struct ShotSpace {
    Shot shot;
    ShotPixelSize size;

    // Where a text label of `fontSize` points goes at a named position ("topLeft", "topRight",
    // "bottomLeft", "bottomRight", "bottom", "center", anything else at the top centre), 16
    // points in from the crop's edges; not clamped.
    NRect textRect(const QString& label, const QString& position, double fontSize) const;
};

} // namespace vistrel

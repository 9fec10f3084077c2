#pragma once

#include "VistrelCore/project/Project.h"

#include <QSize>

namespace vistrel::CanvasGeometry {

// A canvas length in whole pixels: the nearest whole number (halves away from zero) of the
// length capped at 1,000,000, made even by dropping an odd pixel, at least 2; 2 for NaN and
// infinities.
int evenPixels(double length);

// The output canvas of `project` whose short side is `shortSide` pixels (clamped to 16...8640),
// in the aspect of the project's look; the recorded screen's aspect for "Source". An aspect that
// is not a positive finite number counts as 16:9.
QSize canvasSize(const Project& project, double shortSide);

} // namespace vistrel::CanvasGeometry

#pragma once

#include "VistrelCore/project/Project.h"

#include <QSizeF>

namespace vistrel {

// How big the video is drawn on the stage: the preview's canvas for the project's format, scaled
// to fit the stage area inside its margins. Pure.
namespace StageFraming {

// Room kept around the video: 40 points on each side, 48 above and below.
inline constexpr double horizontalMargin = 80;
inline constexpr double verticalMargin = 96;
inline constexpr double bottomPadding = 30;
inline constexpr double smallestScale = 0.01;
inline constexpr double smallestSide = 10;

// The canvas the preview draws `project` on (540 on the short side of tall formats, else 720);
// 1280 × 720 when that size is unusable.
QSizeF canvas(const Project& project);
// Screen points per canvas point for a stage area of `area`.
double scale(QSizeF area, QSizeF canvas);
// The video's size on the stage: canvas × scale, at least 10 points a side.
QSizeF displaySize(QSizeF canvas, double scale);

} // namespace StageFraming

} // namespace vistrel

#pragma once

// The canvas sizes every export and composition uses: the output frame of a project for a
// requested short side, and the pixel size of the recording's crop.

#include <QSizeF>

namespace vistrel {

class Project;

namespace ExportCanvas {

// A length as an even whole number of pixels, at least 2: capped at 1,000,000, rounded half
// away from zero, an odd result made even by dropping 1. 2 for a length that is not finite.
double evenPixels(double length);

// Width over height of the recording's crop; 16:9 when that is not finite or outside 0.05...20.
double sourceAspect(const Project& project);

// The output frame for the project's aspect whose short side is `shortSide`, clamped to
// 16...8640; both sides are even. An unusable aspect counts as 16:9.
QSizeF canvasSize(const Project& project, double shortSide);

// The recording's pixel size times the look's crop fractions; a side that comes out negative
// or not finite is 0.
QSizeF croppedSourceSize(const Project& project);

} // namespace ExportCanvas
} // namespace vistrel

#pragma once

// The crop's four edges and the rules that move them. The crop handles on the video and the
// frame panel's margin sliders both move an edge through these, so a crop keeps at least a tenth
// of the picture on each axis whichever control made it.

#include "VistrelCore/project/NRect.h"

namespace vistrel::CropEdges {

inline constexpr double kSmallestSide = 0.1; // of the picture

enum class Edge { left, right, top, bottom };

// How far the edge lies from the picture's own edge: left = x, right = 1 - (x + width), …
double margin(const NRect& crop, Edge edge);

// The crop with `edge` moved to `margin` from the picture's edge; the opposite edge stays where it
// is, and the edge stops a tenth of the picture short of it. Nothing else is clamped: callers keep
// the margin within the picture.
NRect withMargin(const NRect& crop, Edge edge, double margin);

} // namespace vistrel::CropEdges

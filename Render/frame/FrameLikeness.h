#pragma once

#include "Render/frame/FrameDescription.h"

#include <QSize>

namespace vistrel {

// Whether two frames described alike but for the camera's and the pointer's last creep draw
// alike to the eye on a canvas of `canvas` pixels: the springs that move them settle only
// asymptotically, so a still pointer and a held zoom keep moving by ever smaller fractions of a
// pixel, and every such frame would be drawn and encoded anew (the whole picture where the
// camera creeps). Within a fiftieth of a pixel for the camera (which moves the whole picture)
// and a fifth of a pixel for the pointer, the frame before is shown again. Everything else must
// be equal.
bool drawsAlikeToTheEye(const FrameDescription& one, const FrameDescription& other, QSize canvas);

} // namespace vistrel

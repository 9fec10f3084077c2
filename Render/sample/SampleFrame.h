#pragma once

#include <QImage>

namespace vistrel {

// Draws the frame of the sample recording at `seconds` (0...12) into `image`, which must be
// 1920 × 1200 (other sizes are left untouched). The whole picture is overwritten; the same time
// always gives the same picture. The pointer is not drawn: the editor draws it from the input
// log, as for a real take.
void drawSampleFrame(double seconds, QImage& image);

} // namespace vistrel

#pragma once

// Where the recorded picture moved by itself (a video playing, a progress bar filling) while the
// user did nothing, read from the screen video so that pause cuts spare it.

#include "Render/vision/ScreenChanges.h"
#include "VistrelCore/inputs/InputLog.h"

#include <vector>

namespace vistrel::PictureChanges {

// The times, one look step apart from `from` up to `to`, at which the picture differs from the
// look before. A change that stays within one small place (a caret blinking, a spinner turning)
// is left out: only a large one counts, or small ones that spread over a few seconds.
std::vector<double> changesBetween(const ScreenChanges::FrameAt& frameAt, double from, double to);

// Puts into the log the picture's changes over the stretches of the take's first `duration`
// seconds that no click, typing or scroll keeps from pause cuts already.
void read(InputLog& log, const ScreenChanges::FrameAt& frameAt, double duration);

} // namespace vistrel::PictureChanges

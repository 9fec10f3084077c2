#pragma once

#include <vector>

namespace vistrel::Exporter {

// The delay of each GIF frame in hundredths of a second (the unit of the format). Rounding is
// done on the running time, not frame by frame, so the delays add up to the rounded length of
// `count` frames at `frameRate`: 15 fps gives 7, 6, 7, 7, 6, 7, ... Count and rate below 1 count
// as 1; every delay is at least 1. Pure.
std::vector<int> gifFrameDelays(int count, int frameRate);

} // namespace vistrel::Exporter

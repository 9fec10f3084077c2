#pragma once

#include "Vistrel/capture/SampleTime.h"

#include <vector>

namespace vistrel {

// Appends `sound` to `into` as one channel at `rate`, averaging the channels and stepping
// through the frames: plenty for a speech recogniser, which hears far below the new rate's limit.
void appendMonoDownmix(const AudioSample& sound, int rate, std::vector<float>& into);

} // namespace vistrel

#pragma once

#include "VistrelCore/engine/PausePreset.h"
#include "VistrelCore/project/TimeRange.h"

#include <vector>

namespace vistrel {

// Pauses offered for removal after a pause search, in source time.
struct PauseProposal {
    PausePreset preset = PausePreset::normal;
    std::vector<TimeRange> ranges; // never empty
    bool fromTranscript = false;
    int skippedForActivity = 0;

    bool operator==(const PauseProposal&) const = default;
};

} // namespace vistrel

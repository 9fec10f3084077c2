#pragma once

#include "Render/audio/VolumeEnvelope.h"

#include <vector>

namespace vistrel {

// How the audio tracks of a composition are summed: each named track with its gain over output
// time. Tracks the mix does not name are not heard.
struct AudioMix {
    struct Input {
        int trackID = 0;
        VolumeEnvelope envelope;
        bool operator==(const Input&) const = default;
    };

    // The recorded lanes in lane order, then the music, then the effect tracks.
    std::vector<Input> inputs;

    bool operator==(const AudioMix&) const = default;
};

} // namespace vistrel

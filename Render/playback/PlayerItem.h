#pragma once

#include "Render/audio/AudioMix.h"
#include "Render/composition/BuiltComposition.h"
#include "Render/composition/VideoComposition.h"
#include "Render/media/Composition.h"

#include <memory>
#include <optional>

namespace vistrel {

class Project;

// What the player plays: a built composition's tracks, how its frames are drawn, and the mix of
// its sound (none for a silent edit). Immutable once made, so the player's threads share it.
struct PlayerItem {
    Composition composition;
    VideoComposition video;
    std::optional<AudioMix> mix;
    MediaTime duration;

    double durationSeconds() const { return duration.seconds(); }

    // The item of a built composition, with the audio mix the exporter would make of `project`
    // (which may add the music lane to the composition).
    static std::shared_ptr<const PlayerItem> make(BuiltComposition built, const Project& project);
};

} // namespace vistrel

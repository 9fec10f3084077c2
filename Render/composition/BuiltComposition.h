#pragma once

#include "Render/composition/CompositionSources.h"
#include "Render/composition/OutputFrameRenderer.h"
#include "Render/composition/VideoComposition.h"
#include "Render/media/Composition.h"

#include <QStringList>

#include <vector>

namespace vistrel {

// A project's composition, ready to play, export or sample: the screen on track 1, the camera
// on track 2 when one survived the build, then the audio lanes; how its frames are drawn; and
// the sentences about parts that were left out.
struct BuiltComposition {
    // An audio track of the composition and where its sound comes from.
    struct AudioLane {
        int trackID = 0;
        float volume = 1;
        QString kind; // "system" or "mic"
    };

    Composition composition;
    VideoComposition videoComposition;
    std::vector<AudioLane> audioLanes; // system audio, then narration
    // The music file's usable audio tracks, for the music lane of the mix.
    std::vector<CompositionSources::SourceTrack> music;
    // The effect tracks filled with click and key sounds: the click track first, then the key
    // track; the audio mix plays them at the effects volume.
    std::vector<int> effectTrackIDs;
    RenderSceneInputs scene;
    double duration = 0; // seconds of output
    bool hasCamera = false;
    MediaTime total;
    QStringList warnings;
};

} // namespace vistrel

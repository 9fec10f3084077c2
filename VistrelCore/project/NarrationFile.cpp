#include "VistrelCore/project/NarrationFile.h"

#include "VistrelCore/project/Project.h"

namespace vistrel {

QString narrationFile(const Project& project) {
    const MediaFiles& media = project.media;
    if (project.audio.useEnhancedMic && media.microphoneEnhanced) return *media.microphoneEnhanced;
    return media.microphone.value_or(media.screen);
}

} // namespace vistrel

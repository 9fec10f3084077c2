#pragma once

#include "VistrelCore/library/RecordingPreset.h"
#include "VistrelCore/project/ProjectPackage.h"

#include <QString>

namespace vistrel {

// Writes the sample recording at `path`: a QuickTime movie with one H.264 track of
// 1920 × 1200 at 30 frames a second, 360 frames (frame i at i / 30 s), no sound. Replaces a
// file at that path. Throws MediaError. Takes a few seconds; run it off the user-interface
// thread.
void writeSampleVideo(const QString& path);

// The sample project in `projectsFolder`, made with `preset` and this video when there is none
// yet; see SampleProject::create.
ProjectPackage createSampleProject(const QString& projectsFolder, const RecordingPreset& preset);
// The same in the projects root with the default recording preset.
ProjectPackage createSampleProject();

} // namespace vistrel

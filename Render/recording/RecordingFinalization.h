#pragma once

#include "VistrelCore/recording/RecordingFinalizer.h"

namespace vistrel {

// The length of a screen recording (where its last track ends) and the picture size of its
// first video track. Throws MediaError when the file cannot be opened or read.
RecordingFinalizer::ScreenMeasurement measureScreenRecording(const QString& path);

// RecordingFinalizer::finalize with the screen file measured by measureScreenRecording.
void finalizeRecording(const ProjectPackage& package, Project& project, const InputLog& log, StopMethod stop);

} // namespace vistrel

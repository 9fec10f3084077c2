#pragma once

#include "Vistrel/platform/CaptureDevices.h"
#include "Vistrel/recording/RecordingController.h"
#include "VistrelCore/library/RecordingPreset.h"

namespace vistrel {

// Copies a preset's choices into the recorder: its id, system audio, the default microphone when
// it uses one (none otherwise), the current or default camera when it uses one. Saves nothing.
void applyPresetChoices(RecordingController& recorder, CaptureDevices& devices, const RecordingPreset& preset);

} // namespace vistrel

#pragma once

#include "VistrelCore/library/RecordingPreset.h"
#include "VistrelCore/shots/Shot.h"
#include "VistrelCore/shots/ShotLook.h"

#include <vector>

namespace vistrel {

// The looks of the recording presets as shots wear them: a shot whose lookID names a preset is
// drawn with that preset's look until it gets a look of its own. The application installs the
// presets it lists, so every renderer, thumbnail and copy of a shot agrees on its look.
namespace ShotPresetLooks {

// A preset's video look in shot terms (its canvas follows the shot).
ShotLook look(const RecordingPreset& preset);
// A lookup over these presets, copied, so it may be asked on any thread.
Shot::LookLookup over(const std::vector<RecordingPreset>& presets);

// The lookup Shot::effectiveLook asks when it is given none; nothing installed finds nothing.
void install(Shot::LookLookup lookup);
// Asks whatever is installed at the time of each call.
Shot::LookLookup installed();

} // namespace ShotPresetLooks
} // namespace vistrel

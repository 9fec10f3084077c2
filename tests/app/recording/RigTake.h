#pragma once

#include "VistrelCore/project/ProjectPackage.h"

#include <optional>

namespace vistrel {

class DesktopRig;

// Records a take of the rig's whole display through the recorder and the application's own
// backends, with the rig's sine microphone (the rig needs sound), and answers its package once
// the recorder has written it; none when the take did not start or finish in time.
std::optional<ProjectPackage> recordRigTake(DesktopRig& rig, double seconds);

} // namespace vistrel

#pragma once

#include "VistrelCore/project/ProjectPackage.h"

#include <optional>
#include <vector>

namespace vistrel {

class DesktopRig;

// What a take on the rig records.
struct RigTakeOptions {
    double seconds = 4;
    // The rig's sine source as the microphone; none when false.
    bool microphone = true;
    // Seconds into the take at which the pointer clicks the middle of the screen.
    std::vector<double> clicksAt;
};

// A display take recorded by the real recorder on the rig's display, over a pattern window that
// fills the screen; none when the recorder did not finish. Call with the rig's sound on for a
// microphone.
std::optional<ProjectPackage> recordRigTake(DesktopRig& rig, const RigTakeOptions& options = {});

} // namespace vistrel

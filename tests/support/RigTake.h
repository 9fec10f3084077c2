#pragma once

// A take recorded through the application's recorder on the rig's main display, as the rig tests
// that need a real package (real media, a real input log) make one.

#include "VistrelCore/project/ProjectPackage.h"

#include <QString>

#include <functional>
#include <optional>

namespace vistrel {

class DesktopRig;

struct RigTakeOptions {
    double seconds = 4;
    // The rig's microphone by its source name; none records no microphone.
    std::optional<QString> microphoneID;
    std::optional<QString> title;
};

// The finished package, or none when the take did not record.
std::optional<ProjectPackage> recordRigTake(const DesktopRig& rig, const RigTakeOptions& options);

// Processes events, sleeping a little between rounds, until `done` holds; false when it never did.
bool runEventsUntil(const std::function<bool()>& done, int milliseconds);

} // namespace vistrel

#pragma once

// The running application's recording controller: the desktop backends for its takes, the
// capabilities from Permissions, the hot keys left out of input logs, notices into the application
// state, and the user's recording defaults read at launch and written on each start.

#include "Vistrel/recording/RecordingController.h"

#include <memory>

namespace vistrel {

class AppState;
class HotKeys;
class LinuxRecordingBackends;
class Permissions;
class TakeFurniture;
class TakeWindows;

namespace AppRecorder {

// Everything passed in must outlive the controller.
std::unique_ptr<RecordingController> make(LinuxRecordingBackends& backends, TakeWindows& windows,
                                          TakeFurniture& furniture, Permissions& permissions, const HotKeys& hotKeys,
                                          AppState& state);

} // namespace AppRecorder

} // namespace vistrel

#pragma once

// The running application's recording controller: the desktop's parts of its takes, the
// capabilities from Permissions, the hot keys left out of input logs, notices into the application
// state, and the user's recording defaults read at launch and written on each start.

#include "Vistrel/recording/RecordingController.h"

#include <memory>

namespace vistrel {

class AppState;
class HotKeys;
class Permissions;
class ScreenGrabber;
class TakeFurniture;
class TakeWindows;

namespace AppRecorder {

// `env` comes with the desktop's parts set (AppBackends::fill); `grabber` names the main display
// of the stored defaults. Everything passed by reference must outlive the controller.
std::unique_ptr<RecordingController> make(RecordingController::Environment env, ScreenGrabber& grabber,
                                          TakeWindows& windows, TakeFurniture& furniture, Permissions& permissions,
                                          const HotKeys& hotKeys, AppState& state);

} // namespace AppRecorder

} // namespace vistrel

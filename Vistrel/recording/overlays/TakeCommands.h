#pragma once

// The take commands of the control bar and the status item. Each returns at once: stopping,
// discarding and restarting run from the event loop while the recorder works, and the views
// follow the recorder's state. Main thread only.

#include "VistrelCore/engine/StopMethod.h"

namespace vistrel {

class RecordingController;

namespace TakeCommands {

// Pauses a recording take, resumes a paused one; nothing in any other state.
void togglePause(RecordingController& recorder);
void stop(RecordingController& recorder, StopMethod via);
void discard(RecordingController& recorder);
// A take with a time limit (a GIF) cannot be restarted: its limit and its end belong to the
// caller that started it, and a plain start would record without them.
bool canRestart(const RecordingController& recorder);
// Discards the take and starts a new one with the same choices once the recorder is at rest.
void restart(RecordingController& recorder);

} // namespace TakeCommands

} // namespace vistrel

#pragma once

// The moments of a launch on the monotonic clock, logged under `vistrel.launch` (off unless the
// logging rules turn it on), so the start-up benchmark can tell where the wait for the first
// screen goes: the loader, the application object, making the shell and its Hub window, showing
// it, painting it.

namespace vistrel {

// Logs "<stage> at <milliseconds> ms", the time on the monotonic clock. Each caller marks its
// stage once.
void markLaunchStage(const char* stage);

} // namespace vistrel

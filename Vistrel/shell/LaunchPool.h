#pragma once

// At launch many small jobs (listings, reads, the font list) go to Qt's global pool at once, and
// each would start a thread of its own, whose start costs more than its job. Until the first
// screen is drawn the pool runs them on a few threads, the font list's first; then it may grow
// to its usual size again. Main thread.

namespace vistrel::LaunchPool {

// Right after the application object, before the first job. Never raises a smaller pool.
void narrow();
// Once the first screen is drawn (or given up on); harmless to repeat, and without narrow().
void widen();

} // namespace vistrel::LaunchPool

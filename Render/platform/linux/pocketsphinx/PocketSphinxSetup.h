#pragma once

#include <mutex>

namespace vistrel {

// PocketSphinx's argument parsing and logging keep process-wide state: every decoder of the
// process is configured and made under this one lock.
std::mutex& pocketSphinxSetupMutex();

} // namespace vistrel

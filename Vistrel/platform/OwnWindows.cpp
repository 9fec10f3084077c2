#include "Vistrel/platform/OwnWindows.h"

namespace vistrel {

OwnWindows& OwnWindows::shared() {
    static OwnWindows registry;
    return registry;
}

void OwnWindows::add(std::uint64_t windowID) {
    const std::lock_guard lock(mutex_);
    ids_.insert(windowID);
}

void OwnWindows::remove(std::uint64_t windowID) {
    const std::lock_guard lock(mutex_);
    ids_.erase(windowID);
}

bool OwnWindows::contains(std::uint64_t windowID) const {
    const std::lock_guard lock(mutex_);
    return ids_.count(windowID) > 0;
}

std::vector<std::uint64_t> OwnWindows::ids() const {
    const std::lock_guard lock(mutex_);
    return {ids_.begin(), ids_.end()};
}

} // namespace vistrel

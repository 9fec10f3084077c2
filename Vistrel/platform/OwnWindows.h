#pragma once

// The window ids of this application's own windows (panels, HUD, bars, notices), which the screen
// grabber keeps out of every recording and out of the list of windows to record. Windows add
// themselves when shown and remove themselves when closed.
//
// Thread-safe: windows register on the main thread, grabbers read on their own threads.

#include <cstdint>
#include <mutex>
#include <unordered_set>
#include <vector>

namespace vistrel {

class OwnWindows {
public:
    // The process's one registry.
    static OwnWindows& shared();

    void add(std::uint64_t windowID);
    void remove(std::uint64_t windowID);
    bool contains(std::uint64_t windowID) const;
    std::vector<std::uint64_t> ids() const;

private:
    mutable std::mutex mutex_;
    std::unordered_set<std::uint64_t> ids_;
};

} // namespace vistrel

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
    topFrames_.erase(windowID);
}

bool OwnWindows::contains(std::uint64_t windowID) const {
    const std::lock_guard lock(mutex_);
    return ids_.count(windowID) > 0;
}

std::vector<std::uint64_t> OwnWindows::ids() const {
    const std::lock_guard lock(mutex_);
    return {ids_.begin(), ids_.end()};
}

void OwnWindows::setTopFrame(std::uint64_t windowID, std::optional<QRect> frame) {
    const std::lock_guard lock(mutex_);
    if (frame && frame->isValid())
        topFrames_[windowID] = *frame;
    else
        topFrames_.erase(windowID);
}

bool OwnWindows::coversPoint(QPointF point) const {
    const std::lock_guard lock(mutex_);
    for (const auto& [id, frame] : topFrames_)
        if (QRectF(frame).contains(point)) return true;
    return false;
}

} // namespace vistrel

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
    shown_.erase(windowID);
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

void OwnWindows::noteShown(std::uint64_t windowID) {
    const std::lock_guard lock(mutex_);
    shown_.insert(windowID);
}

void OwnWindows::noteLeft(std::uint64_t windowID, const QRect& frame) {
    const auto now = std::chrono::steady_clock::now();
    const std::lock_guard lock(mutex_);
    shown_.erase(windowID);
    if (frame.isEmpty()) return;
    std::erase_if(departures_, [now](const Departure& departure) { return now - departure.at > std::chrono::seconds(5); });
    departures_.push_back({frame, now});
}

bool OwnWindows::anyShown() const {
    const std::lock_guard lock(mutex_);
    return !shown_.empty();
}

std::optional<double> OwnWindows::secondsSinceLeft() const {
    const auto now = std::chrono::steady_clock::now();
    const std::optional<std::chrono::steady_clock::time_point> left = lastLeft();
    if (!left) return std::nullopt;
    return std::chrono::duration<double>(now - *left).count();
}

std::optional<std::chrono::steady_clock::time_point> OwnWindows::lastLeft() const {
    const std::lock_guard lock(mutex_);
    if (departures_.empty()) return std::nullopt;
    return departures_.back().at;
}

QRegion OwnWindows::leftRecently(const QRect& area, double seconds) const {
    const auto since = std::chrono::steady_clock::now() -
                       std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
    const std::lock_guard lock(mutex_);
    QRegion left;
    for (const Departure& departure : departures_)
        if (departure.at >= since) left += departure.frame.intersected(area);
    return left;
}

} // namespace vistrel

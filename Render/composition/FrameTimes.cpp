#include "Render/composition/FrameTimes.h"

namespace vistrel {

FrameTimes FrameTimes::before(MediaTime total, int fps) {
    if (fps <= 0 || total <= MediaTime()) return {};
    const std::int64_t count = (total.ticks() * fps + MediaTime::kTicksPerSecond - 1) / MediaTime::kTicksPerSecond;
    return regular(0, count, fps);
}

FrameTimes FrameTimes::regular(std::int64_t first, std::int64_t count, int fps) {
    FrameTimes times;
    if (fps <= 0 || count <= 0) return times;
    times.first_ = first;
    times.count_ = count;
    times.fps_ = fps;
    return times;
}

MediaTime FrameTimes::at(std::int64_t index) const {
    if (fps_ == 0) return list_[std::size_t(index)];
    return MediaTime::fromTicks((first_ + index) * MediaTime::kTicksPerSecond / fps_);
}

} // namespace vistrel

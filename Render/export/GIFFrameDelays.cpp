#include "Render/export/GIFFrameDelays.h"

#include <algorithm>
#include <cstdint>

namespace vistrel::Exporter {

std::vector<int> gifFrameDelays(int count, int frameRate) {
    const std::int64_t frames = std::max(1, count);
    const std::int64_t rate = std::max(1, frameRate);
    // i × 100 / rate rounded half away from zero, in integers so no frame drifts.
    const auto runningTime = [rate](std::int64_t i) { return (i * 200 + rate) / (2 * rate); };
    std::vector<int> delays;
    delays.reserve(std::size_t(frames));
    for (std::int64_t i = 1; i <= frames; ++i)
        delays.push_back(int(std::max<std::int64_t>(1, runningTime(i) - runningTime(i - 1))));
    return delays;
}

} // namespace vistrel::Exporter

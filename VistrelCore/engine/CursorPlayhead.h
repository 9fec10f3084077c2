#pragma once

#include "VistrelCore/inputs/CursorSample.h"
#include "VistrelCore/project/NPoint.h"

#include <cstddef>
#include <optional>
#include <span>

namespace vistrel {

// Reads the interpolated cursor position at times that only grow, as a bake does, in amortised
// constant time: it walks forward through the samples instead of bisecting them for every time.
// Gives exactly what InputLog::interpolatedCursor gives for samples in time order.
class CursorPlayhead {
public:
    explicit CursorPlayhead(std::span<const CursorSample> samples) : samples_(samples) {}

    std::optional<NPoint> position(double seconds);

private:
    std::span<const CursorSample> samples_;
    std::size_t before_ = 0; // the sample at or before the last time read
};

} // namespace vistrel

#include "VistrelCore/project/Timeline.h"

#include <algorithm>
#include <cmath>

namespace vistrel {

namespace {
// Split points closer than this would make clips too short to select.
constexpr double kSplitSpacing = 0.05;
} // namespace

bool Timeline::addSplit(double sourceTime) {
    if (!std::isfinite(sourceTime)) return false;
    const bool crowded = std::any_of(splits.begin(), splits.end(),
                                     [sourceTime](double split) { return std::abs(split - sourceTime) < kSplitSpacing; });
    if (crowded) return false;
    splits.push_back(sourceTime);
    std::sort(splits.begin(), splits.end());
    return true;
}

} // namespace vistrel

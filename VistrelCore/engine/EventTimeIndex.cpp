#include "VistrelCore/engine/EventTimeIndex.h"

#include <algorithm>
#include <cmath>

namespace vistrel {
namespace {

// A NaN anywhere in a list of two or more fails, since every comparison with it is false.
bool isAscending(std::span<const double> times) {
    for (std::size_t k = 1; k < times.size(); ++k)
        if (!(times[k] >= times[k - 1])) return false;
    return true;
}

} // namespace

EventTimeIndex::EventTimeIndex(std::span<const double> eventTimes) {
    if (isAscending(eventTimes)) {
        times.assign(eventTimes.begin(), eventTimes.end());
        return;
    }
    std::vector<std::size_t> positions;
    positions.reserve(eventTimes.size());
    for (std::size_t k = 0; k < eventTimes.size(); ++k)
        if (!std::isnan(eventTimes[k])) positions.push_back(k);
    std::sort(positions.begin(), positions.end(),
              [&](std::size_t a, std::size_t b) { return eventTimes[a] < eventTimes[b]; });

    times.reserve(positions.size());
    std::vector<std::size_t> runningLatest;
    runningLatest.reserve(positions.size());
    for (const std::size_t position : positions) {
        times.push_back(eventTimes[position]);
        runningLatest.push_back(runningLatest.empty() ? position : std::max(runningLatest.back(), position));
    }
    latest = std::move(runningLatest);
}

std::optional<std::size_t> EventTimeIndex::lastIndex(double t) const {
    // Counts the entries at or before t. Written with "<=" rather than as an upper bound so that
    // a NaN, whether t or a lone logged time, counts as no entry instead of as every entry.
    const auto count = static_cast<std::size_t>(
        std::partition_point(times.begin(), times.end(), [t](double time) { return time <= t; }) - times.begin());
    if (count == 0) return std::nullopt;
    return latest ? (*latest)[count - 1] : count - 1;
}

} // namespace vistrel

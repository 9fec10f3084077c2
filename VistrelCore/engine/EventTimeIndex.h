#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace vistrel {

// Answers "which event was logged last at or before time t" with one bisection, over event times
// that may have been logged out of order. Sorting happens once, at construction, and only when
// the times are out of order.
struct EventTimeIndex {
    // Event times in ascending order.
    std::vector<double> times;
    // Absent when the events were given in time order. Otherwise entry k is the greatest input
    // position among the events at sorted positions 0...k (events with a NaN time are left out).
    std::optional<std::vector<std::size_t>> latest;

    EventTimeIndex() = default;
    // `eventTimes` in log order.
    explicit EventTimeIndex(std::span<const double> eventTimes);

    // The input position of the latest-logged event whose time is at or before `t`; absent when
    // there is none, and for a NaN `t`.
    std::optional<std::size_t> lastIndex(double t) const;

    bool operator==(const EventTimeIndex&) const = default;
};

} // namespace vistrel

#pragma once

#include <optional>

namespace vistrel {

struct Timeline;

// A proposal to trim the idle seconds before the user gets going and after they are done.
struct SlowEdges {
    static constexpr double minimumStart = 2.0; // output seconds of idle start that count as slow
    static constexpr double startLead = 0.5;    // left before the first activity
    static constexpr double minimumEnd = 1.5;   // output seconds of idle end that count as slow
    static constexpr double endTail = 1.0;      // left after the last activity

    double start = 0; // output seconds trimmed at the start; 0 when the start is not slow
    double end = 0;   // output seconds trimmed at the end; 0 when the end is not slow
    std::optional<double> trimStart; // new trim start, source time
    std::optional<double> trimEnd;   // new trim end, source time

    // Sets the timeline's trim from the proposal where it has one.
    void apply(Timeline& timeline) const;

    bool operator==(const SlowEdges&) const = default;
};

} // namespace vistrel

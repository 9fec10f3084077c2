#pragma once

#include "VistrelCore/project/TimeRange.h"

#include <QString>

#include <functional>
#include <optional>

namespace vistrel::MediaJoiner {

// One piece of a joined media file, in output order. The joins lay pieces end to end: each
// advances the output by exactly `length` seconds, whatever its source holds.
struct Segment {
    std::optional<QString> url; // the source file; absent for a blank, silent gap
    TimeRange range;            // only `start` is read: where the piece begins in its source
    double at = 0;              // output position, kept by the builder for reference
    double length = 0;          // output duration in seconds

    bool operator==(const Segment&) const = default;
};

// Fractions 0...1 of one writer's work.
using Progress = std::function<void(double)>;

} // namespace vistrel::MediaJoiner

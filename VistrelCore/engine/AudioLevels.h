#pragma once

#include <vector>

namespace vistrel {

// Peak levels of a recording's sound: equal buckets laid end to end from time 0. How peaks are
// measured is up to their producer; the pause finder only compares them with a threshold.
struct AudioLevels {
    std::vector<float> peaks;
    double duration = 0; // seconds covered by all buckets together

    bool operator==(const AudioLevels&) const = default;
};

} // namespace vistrel

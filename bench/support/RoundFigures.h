#pragma once

// What benchmarks that alternate rounds with a peer print: the median of each figure over the
// rounds and the machine's load while they ran.

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace vistrel::bench {

// The median of `values` (the mean of the middle two for an even count); 0 for none.
inline double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return (values[(values.size() - 1) / 2] + values[values.size() / 2]) / 2;
}

// The one-minute load average; 0 where the system does not say.
inline double loadAverage() {
    double load[1] = {0};
    return getloadavg(load, 1) == 1 ? load[0] : 0;
}

} // namespace vistrel::bench

#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace vistrel {

// A strict weak order on doubles: NaN sorts after every number and ties with other NaNs, so a
// stray NaN can never break a sort.
inline bool lessNaNLast(double a, double b) {
    if (std::isnan(a)) return false;
    if (std::isnan(b)) return true;
    return a < b;
}

// Sorts by a numeric key, ascending; equal keys keep their order.
template <typename T, typename Key> void stableSortBy(std::vector<T>& items, Key key) {
    std::stable_sort(items.begin(), items.end(),
                     [&key](const T& a, const T& b) { return lessNaNLast(key(a), key(b)); });
}

} // namespace vistrel

#include "Vistrel/capture/CaptureAreas.h"

#include <algorithm>

namespace vistrel {

void CaptureAreas::moveTo(double hostSeconds, const QRectF& area) {
    const QRectF& current = moves_.empty() ? start_ : moves_.back().second;
    if (area != current) moves_.emplace_back(hostSeconds, area);
}

QRectF CaptureAreas::at(double hostSeconds) const {
    const auto after =
        std::upper_bound(moves_.begin(), moves_.end(), hostSeconds,
                         [](double t, const std::pair<double, QRectF>& move) { return t < move.first; });
    return after == moves_.begin() ? start_ : std::prev(after)->second;
}

} // namespace vistrel

#include "Vistrel/studio/window/TimelineHeight.h"

#include <algorithm>
#include <cmath>

namespace vistrel::TimelineHeight {

double displayed(double stored, double fitted, double available) {
    const double want = stored > 0 && std::isfinite(stored) ? stored : fitted;
    return std::min(std::max(minimum, want), std::max(minimum, std::min(available - roomAbove, fitted)));
}

double afterDrag(double base, double translation, double fitted) {
    const double height = std::min(fitted, std::max(minimum, base - translation));
    return height >= fitted - 1 ? 0 : height;
}

} // namespace vistrel::TimelineHeight

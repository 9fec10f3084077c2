#include "Vistrel/editor/DurationLabel.h"

#include <cmath>

namespace vistrel {

QString durationLabel(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0) seconds = std::isinf(seconds) && seconds > 0 ? 1e9 : 0;
    seconds = std::min(seconds, 1e9); // keeps the whole numbers below in range
    if (seconds >= 60) {
        const auto whole = static_cast<long long>(seconds);
        return QStringLiteral("%1 min %2 s").arg(whole / 60).arg(whole % 60);
    }
    if (seconds >= 10) return QStringLiteral("%1 s").arg(std::llround(seconds));
    return QStringLiteral("%1 s").arg(seconds, 0, 'f', 1);
}

} // namespace vistrel

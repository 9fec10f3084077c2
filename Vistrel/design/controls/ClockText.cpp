#include "Vistrel/design/controls/ClockText.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace vistrel {

QString clockText(double seconds, bool showsTenths) {
    // The largest double below 2^63, so the cast to a signed 64-bit integer is defined.
    constexpr double kLargest = 9223372036854774784.0;
    const double t = std::isnan(seconds) || seconds < 0 ? 0 : std::min(seconds, kLargest);
    const double whole = std::trunc(t);
    const auto w = static_cast<std::int64_t>(whole);
    const QString minutesAndSeconds =
        QStringLiteral("%1:%2").arg(w / 60).arg(w % 60, 2, 10, QLatin1Char('0'));
    if (!showsTenths) return minutesAndSeconds;
    // From the tenths count itself, so 61.9 (stored as 61.8999…) shows its 9.
    const int tenth = std::clamp(int(std::trunc(t * 10) - whole * 10), 0, 9);
    return minutesAndSeconds + QLatin1Char('.') + QString::number(tenth);
}

RGBAColor srgbComponents(const QColor& color) {
    if (!color.isValid()) return RGBAColor::black;
    const QColor srgb = color.toRgb();
    return {srgb.redF(), srgb.greenF(), srgb.blueF(), srgb.alphaF()};
}

} // namespace vistrel

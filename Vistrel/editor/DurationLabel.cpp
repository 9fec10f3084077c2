#include "Vistrel/editor/DurationLabel.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>

namespace vistrel {

QString durationLabel(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0) seconds = std::isinf(seconds) && seconds > 0 ? 1e9 : 0;
    seconds = std::min(seconds, 1e9); // keeps the whole numbers below in range
    if (seconds >= 60) {
        const auto whole = static_cast<long long>(seconds);
        return QCoreApplication::translate("DurationLabel", "%1 min %2 s").arg(whole / 60).arg(whole % 60);
    }
    // Seconds in the language's own unit ("秒" in Japanese and Chinese).
    const QString unit = QCoreApplication::translate("DurationLabel", "%1 s");
    if (seconds >= 10) return unit.arg(std::llround(seconds));
    return unit.arg(QLocale().toString(seconds, 'f', 1));
}

QString secondsText(double seconds) {
    // "0.35 s" never breaks between the figure and its unit.
    return QCoreApplication::translate("DurationLabel", "%1 s").arg(QLocale().toString(seconds)).replace(u' ', QChar::Nbsp);
}

} // namespace vistrel

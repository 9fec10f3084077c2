#include "Vistrel/support/PercentText.h"

#include <unicode/measunit.h>
#include <unicode/numberformatter.h>

#include <cmath>

namespace vistrel {

QString percentText(long long percent, const QLocale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString text = icu::number::NumberFormatter::withLocale(icu::Locale(locale.name().toUtf8().constData()))
                                        .unit(icu::MeasureUnit::getPercent())
                                        .formatInt(percent, status)
                                        .toString(status);
    if (U_FAILURE(status)) return QString::number(percent) + u'%';
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

QString fractionPercentText(double fraction, const QLocale& locale) {
    return percentText(std::isfinite(fraction) ? std::llround(fraction * 100) : 0, locale);
}

} // namespace vistrel

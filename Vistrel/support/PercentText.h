#pragma once

#include <QLocale>
#include <QString>

namespace vistrel {

// A whole percentage as the locale writes it ("13%" in English, "13 %" in French and German),
// through ICU's number formatting; the number followed by "%" when ICU has no formatter for it.
QString percentText(long long percent, const QLocale& locale = QLocale());

// A fraction (0.13) as its whole percentage, rounded with halves away from zero.
QString fractionPercentText(double fraction, const QLocale& locale = QLocale());

} // namespace vistrel

#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace vistrel {

// A moment written with the fields an ICU skeleton names ("yMMddjmm": year, two-digit month and
// day, hour with the locale's AM/PM where it uses one, minute) in the order and with the
// separators the locale uses, in the moment's own offset from UTC. The same fields whatever the
// locale, so names made under different languages read alike. ISO 8601 when ICU cannot format.
QString dateTimeText(const QDateTime& moment, const QString& skeleton, const QLocale& locale = QLocale());

// The moment a shot is named by: a take's date and time with the seconds ("yMMddjmmss"), so
// shots taken within a minute have names of their own.
inline QString shotTime(const QDateTime& moment) { return dateTimeText(moment, QStringLiteral("yMMddjmmss")); }

} // namespace vistrel

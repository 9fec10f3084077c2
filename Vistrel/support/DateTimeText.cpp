#include "Vistrel/support/DateTimeText.h"

#include <unicode/dtptngen.h>
#include <unicode/smpdtfmt.h>
#include <unicode/simpletz.h>

#include <memory>

namespace vistrel {

namespace {

icu::UnicodeString unicode(const QString& text) {
    return icu::UnicodeString(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<int32_t>(text.size()));
}

} // namespace

QString dateTimeText(const QDateTime& moment, const QString& skeleton, const QLocale& locale) {
    const QString fallback = moment.toString(Qt::ISODate);
    const icu::Locale where(locale.name().toUtf8().constData());
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(where, status));
    if (U_FAILURE(status) || !generator) return fallback;
    const icu::UnicodeString pattern = generator->getBestPattern(unicode(skeleton), status);
    icu::SimpleDateFormat format(pattern, where, status);
    if (U_FAILURE(status)) return fallback;
    // The moment's own offset, not the process's time zone, so the text shows the wall clock the
    // moment was read from.
    format.adoptTimeZone(new icu::SimpleTimeZone(moment.offsetFromUtc() * 1000, icu::UnicodeString(u"moment")));
    icu::UnicodeString text;
    format.format(static_cast<UDate>(moment.toMSecsSinceEpoch()), text);
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

} // namespace vistrel

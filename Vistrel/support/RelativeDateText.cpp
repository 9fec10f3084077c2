#include "Vistrel/support/RelativeDateText.h"

namespace vistrel {

// Each count is a literal text with %n, so that it is gathered for translation and every
// language takes its own plural forms (English from vistrel_en.ts: "1 minute ago").
QString RelativeDateText::of(const QDateTime& then, const QDateTime& now) {
    const qint64 seconds = then.secsTo(now);
    if (seconds < 60) return tr("now");
    if (seconds < 3600) return tr("%n minute(s) ago", nullptr, int(seconds / 60));
    const qint64 days = then.date().daysTo(now.date());
    if (days == 0) return tr("%n hour(s) ago", nullptr, int(seconds / 3600));
    if (days == 1) return tr("yesterday");
    if (days < 7) return tr("%n day(s) ago", nullptr, int(days));
    if (days < 14) return tr("last week");
    if (days < 31) return tr("%n week(s) ago", nullptr, int(days / 7));
    const int months = (now.date().year() - then.date().year()) * 12 + now.date().month() - then.date().month();
    if (months <= 1) return tr("last month");
    if (months < 12) return tr("%n month(s) ago", nullptr, months);
    const int years = months / 12;
    return years == 1 ? tr("last year") : tr("%n year(s) ago", nullptr, years);
}

} // namespace vistrel

#include "Vistrel/support/RelativeDateText.h"

namespace vistrel {

namespace {

QString ago(qint64 count, const char* one, const char* many) {
    return count == 1 ? RelativeDateText::tr(one) : RelativeDateText::tr(many).arg(count);
}

} // namespace

QString RelativeDateText::of(const QDateTime& then, const QDateTime& now) {
    const qint64 seconds = then.secsTo(now);
    if (seconds < 60) return tr("now");
    if (seconds < 3600) return ago(seconds / 60, "1 minute ago", "%1 minutes ago");
    const qint64 days = then.date().daysTo(now.date());
    if (days == 0) return ago(seconds / 3600, "1 hour ago", "%1 hours ago");
    if (days == 1) return tr("yesterday");
    if (days < 7) return ago(days, "1 day ago", "%1 days ago");
    if (days < 14) return tr("last week");
    if (days < 31) return ago(days / 7, "1 week ago", "%1 weeks ago");
    const int months = (now.date().year() - then.date().year()) * 12 + now.date().month() - then.date().month();
    if (months <= 1) return tr("last month");
    if (months < 12) return ago(months, "1 month ago", "%1 months ago");
    const int years = months / 12;
    return years == 1 ? tr("last year") : ago(years, "1 year ago", "%1 years ago");
}

} // namespace vistrel

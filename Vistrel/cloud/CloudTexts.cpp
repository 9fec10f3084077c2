#include "Vistrel/cloud/CloudTexts.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

namespace vistrel::cloud {

namespace {

QString tr(const char* text) { return QCoreApplication::translate("vistrel::cloud", text); }

std::optional<QDateTime> internetDateTime(const QString& text) {
    static const QRegularExpression form(QStringLiteral(R"(^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}(Z|[+-]\d{2}:\d{2})$)"));
    if (!form.match(text).hasMatch()) return std::nullopt;
    const QDateTime moment = QDateTime::fromString(text, Qt::ISODate);
    if (!moment.isValid()) return std::nullopt;
    return moment;
}

} // namespace

QString linkDetails(const Video& video, bool withSize) {
    const int views = int(std::clamp<qint64>(video.views, 0, std::numeric_limits<int>::max()));
    QStringList parts{QCoreApplication::translate("CloudTexts", "%n views", nullptr, views)};
    if (withSize && video.bytes > 0) parts.append(QLocale().formattedDataSize(video.bytes, 1, QLocale::DataSizeSIFormat));
    if (video.visibility == QLatin1String("workspace")) parts.append(tr("team only"));
    if (video.hasPassword) parts.append(tr("password"));
    if (const auto expiry = internetDateTime(video.expiresAt))
        parts.append(tr("expires %1").arg(QLocale().toString(expiry->toLocalTime().date(), QLocale::ShortFormat)));
    if (video.status != QLatin1String("ready")) parts.append(tr("upload incomplete"));
    return parts.join(QStringLiteral(" · "));
}

QString clockText(double seconds) {
    // Held below 2^63, so the conversion is defined for any time it is given.
    constexpr double kLargest = 9.0e18;
    const qint64 whole = std::isfinite(seconds) && seconds > 0 ? qint64(std::floor(std::min(seconds, kLargest))) : 0;
    if (whole < 3600) return QStringLiteral("%1:%2").arg(whole / 60).arg(whole % 60, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2:%3")
        .arg(whole / 3600)
        .arg(whole / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(whole % 60, 2, 10, QLatin1Char('0'));
}

} // namespace vistrel::cloud

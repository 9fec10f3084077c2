#include "Vistrel/hub/LibraryTexts.h"

#include "Vistrel/brands/CatalogNames.h"

#include "Vistrel/support/RelativeDateText.h"
#include "VistrelCore/engine/TimeMap.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>
#include <limits>

namespace vistrel::LibraryTexts {

namespace {

QString tr(const char* text, int count = -1) { return QCoreApplication::translate("vistrel::LibraryTexts", text, nullptr, count); }

// Days are counted in local time, whatever zone the date was stored in.
QString createdText(const Project& project, const QDateTime& now) {
    return RelativeDateText::of(project.createdAt.toLocalTime(), now.toLocalTime());
}

} // namespace

QString durationText(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
    seconds = std::min(seconds, double(std::numeric_limits<int>::max()));
    const qint64 whole = qint64(seconds);
    return QStringLiteral("%1:%2").arg(whole / 60).arg(whole % 60, 2, 10, QLatin1Char('0'));
}

QString outputDurationText(const Project& project) { return durationText(project.timeMap().outputDuration()); }

int guideSteps(const Project& project) { return project.guide ? int(project.guide->steps.size()) : 0; }

std::optional<Badge> badge(const Project& project) {
    switch (project.state) {
    case RecordingState::recovered:
        return Badge{tr("Recovered"), Badge::Tone::alert};
    case RecordingState::ready:
        return guideSteps(project) > 0 ? Badge{tr("Ready · guide"), Badge::Tone::ready}
                                       : Badge{tr("Ready"), Badge::Tone::ready};
    case RecordingState::recording:
        break;
    }
    return std::nullopt;
}

QString detailLine(const Project& project) {
    return CatalogNames::sourceDescription(project.capture.targetDescription);
}

QString metaLine(const QString& detail, const Project& project, const QDateTime& now) {
    return detail + QStringLiteral(" · ") + createdText(project, now);
}

QString summary(const QString& detail, const Project& project, const QStringList& tags, const QDateTime& now) {
    QStringList parts{detail, createdText(project, now),
                      tr("Duration %1").arg(outputDurationText(project))};
    if (const std::optional<Badge> status = badge(project)) parts << status->text;
    if (const int steps = guideSteps(project)) parts << tr("%n steps", steps);
    if (project.transcript) parts << tr("Captions");
    if (!tags.isEmpty()) parts << tr("Tags: %1").arg(tags.join(QStringLiteral(", ")));
    return parts.join(QStringLiteral(", "));
}

QString byteCountText(qint64 bytes) {
    return QLocale().formattedDataSize(std::max<qint64>(0, bytes), 1, QLocale::DataSizeSIFormat);
}

} // namespace vistrel::LibraryTexts

#include "VistrelCore/engine/Captions.h"

#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <cstdint>

namespace vistrel::Captions {
namespace {

// Caption files are line-oriented: a line break would end the cue early (an empty line ends the
// cue, and later lines could pass for a cue number or a timing line), so breaks become spaces.
QString foldedLineBreaks(const QString& text) {
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|[\r\n]"));
    QString folded = text;
    return folded.replace(lineBreak, QStringLiteral(" "));
}

// Readers take any line holding "-->" for a timing line.
QString withoutArrows(QString text) {
    const QString arrow = QStringLiteral("-->");
    while (text.contains(arrow)) text.replace(arrow, QStringLiteral("->"));
    return text;
}

// SRT has no escapes, and players read "<" followed by a name as the start of a tag, dropping
// tags they do not know ("<Enter>"): an invisible word joiner after every "<" keeps it text.
QString escapedForSRT(const QString& text) {
    return QString(text).replace(u'<', QStringLiteral("<\u2060"));
}

QString escapedForWebVTT(const QString& text) {
    return QString(text)
        .replace(u'&', QStringLiteral("&amp;"))
        .replace(u'<', QStringLiteral("&lt;"))
        .replace(u'>', QStringLiteral("&gt;"));
}

QString timing(const CaptionLine& line, const QString& separator) {
    return timestamp(line.range.start, separator) + QStringLiteral(" --> ") + timestamp(line.range.end, separator);
}

} // namespace

QString timestamp(double seconds, const QString& separator) {
    const double bounded = seconds > 0 ? std::min(seconds, TimeRange::kMaxSeconds) : 0;
    const std::int64_t ms = std::llround(bounded * 1000);
    const std::int64_t hours = ms / 3'600'000;
    const std::int64_t minutes = ms / 60'000 - hours * 60;
    const std::int64_t secs = ms / 1000 - (ms / 60'000) * 60;
    const std::int64_t millis = ms % 1000;
    const QChar zero(u'0');
    return QStringLiteral("%1:%2:%3%4%5")
        .arg(hours, 2, 10, zero)
        .arg(minutes, 2, 10, zero)
        .arg(secs, 2, 10, zero)
        .arg(separator)
        .arg(millis, 3, 10, zero);
}

QString srt(const std::vector<CaptionLine>& lines) {
    QStringList cues;
    cues.reserve(static_cast<qsizetype>(lines.size()));
    const QString comma = QStringLiteral(",");
    for (std::size_t i = 0; i < lines.size(); ++i)
        cues.append(QString::number(i + 1) + u'\n' + timing(lines[i], comma) + u'\n' +
                    escapedForSRT(withoutArrows(foldedLineBreaks(lines[i].text))) + u'\n');
    return cues.join(u'\n');
}

QString webVTT(const std::vector<CaptionLine>& lines) {
    QStringList cues;
    cues.reserve(static_cast<qsizetype>(lines.size()));
    const QString dot = QStringLiteral(".");
    for (const CaptionLine& line : lines)
        cues.append(timing(line, dot) + u'\n' + escapedForWebVTT(foldedLineBreaks(line.text)) + u'\n');
    return QStringLiteral("WEBVTT\n\n") + cues.join(u'\n');
}

} // namespace vistrel::Captions

#include "Render/props/PropTextParsing.h"

#include <algorithm>

namespace vistrel::PropArt {
namespace {

bool isHorizontalSpace(QChar c) {
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

} // namespace

QString trimmedHorizontally(const QString& text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isHorizontalSpace(text[start]))
        ++start;
    while (end > start && isHorizontalSpace(text[end - 1]))
        --end;
    return text.mid(start, end - start);
}

std::optional<qint64> integerValue(const QString& text) {
    qsizetype start = 0;
    if (!text.isEmpty() && (text[0] == u'+' || text[0] == u'-')) start = 1;
    if (start == text.size()) return std::nullopt;
    for (qsizetype i = start; i < text.size(); ++i)
        if (text[i] < u'0' || text[i] > u'9') return std::nullopt;
    bool ok = false;
    const qint64 value = text.toLongLong(&ok, 10);
    if (!ok) return std::nullopt;
    return value;
}

std::optional<double> percentValue(const QString& text) {
    QString kept;
    for (QChar c : text)
        if (c.isNumber() || c == u'.') kept.append(c);
    if (kept.isEmpty() || kept.count(u'.') > 1) return std::nullopt;
    // Only ASCII digits read as a decimal number; other numerals leave nothing readable.
    for (QChar c : kept)
        if (c != u'.' && (c < u'0' || c > u'9')) return std::nullopt;
    if (kept == u".") return std::nullopt;
    bool ok = false;
    const double value = kept.toDouble(&ok);
    if (!ok) return std::nullopt;
    return std::clamp(value, 0.0, 100.0);
}

QStringList nonEmptyLines(const QString& text) {
    QStringList lines;
    for (const QString& line : text.split(u'\n')) {
        const QString trimmed = trimmedHorizontally(line);
        if (!trimmed.isEmpty()) lines.append(trimmed);
    }
    return lines;
}

} // namespace vistrel::PropArt

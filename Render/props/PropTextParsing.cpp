#include "Render/props/PropTextParsing.h"

#include <algorithm>
#include <cmath>
#include <vector>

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

StepProgress stepProgress(const QString& text) {
    std::vector<qint64> numbers;
    for (const QString& part : text.split(u'/', Qt::SkipEmptyParts))
        if (const auto value = integerValue(trimmedHorizontally(part))) numbers.push_back(*value);
    StepProgress progress;
    if (numbers.empty()) return progress;
    if (numbers.size() == 1) {
        progress.current = numbers[0] < 1 ? 0 : std::min<qint64>(progress.total, numbers[0]);
        return progress;
    }
    progress.total = std::clamp<qint64>(numbers[1], 1, 8);
    progress.current = numbers[0] < 1 ? 0 : std::min(progress.total, numbers[0]);
    return progress;
}

Countdown countdown(const QString& text, double elapsed, double duration) {
    const qint64 count = std::clamp<qint64>(integerValue(trimmedHorizontally(text)).value_or(3), 1, 99);
    const double progress = elapsed / (duration > 0.1 ? duration : 0.1);
    const double a = double(count) * (std::isnan(progress) ? 0.0 : std::clamp(progress, 0.0, 0.9999));
    const double whole = std::floor(a);
    return {std::max<qint64>(1, count - qint64(whole)), 1 - (a - whole)};
}

} // namespace vistrel::PropArt

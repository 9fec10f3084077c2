#include "VistrelCore/organize/OrganizeText.h"

#include "VistrelCore/support/OutsideText.h"
#include "VistrelCore/support/TextUnits.h"

#include <QRegularExpression>

#include <algorithm>

namespace vistrel::OrganizeText {
namespace {

const QString kMask = QStringLiteral("\u2022\u2022\u2022");

QString trimmed(QString text, QStringView characters) {
    qsizetype start = 0, end = text.size();
    while (start < end && characters.contains(text[start])) ++start;
    while (end > start && characters.contains(text[end - 1])) --end;
    return text.mid(start, end - start);
}

const QRegularExpression& secretPattern() {
    static const QRegularExpression pattern(
        QStringLiteral("\\b(pass(?:word|code|phrase)?|pwd|pin|otp|token|secret|api[ _-]?key|access[ _-]?key|"
                       "client[ _-]?secret|private[ _-]?key)(\\s*[:=]\\s*|\\s+)(?!\u2022\u2022\u2022)(\\S+)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

bool looksSecret(const QString& value) {
    return std::any_of(value.begin(), value.end(), [](QChar c) {
        return c.isDigit() || (!c.isLetter() && c != u'?' && c != u'.' && c != u',');
    });
}

} // namespace

const PIIDetector::Kinds& redactedKinds() {
    using K = PIIDetector::Kind;
    static const PIIDetector::Kinds kinds = {K::secret, K::card, K::iban, K::email, K::phone, K::ip};
    return kinds;
}

QString clean(const QString& text, int limit) {
    QString result = OutsideText::clean(text);
    result.replace(u'/', u'-').replace(QStringLiteral(":"), QStringLiteral(" -"));
    result = trimmed(result, u" \"\u201C\u201D'.\u00B7-\u2013\u2014");
    while (result.contains(QStringLiteral("  "))) result.replace(QStringLiteral("  "), QStringLiteral(" "));
    if (limit < 0) limit = 0;
    if (graphemeCount(result) <= limit) return result;
    const QString cut = graphemePrefix(result, limit);
    const qsizetype space = cut.lastIndexOf(u' ');
    if (space < 0 || graphemeCount(QStringView(cut).left(space)) <= limit / 2) return cut;
    return trimmed(cut.left(space), u" ,;-\u2013\u2014");
}

QString redact(const QString& text) {
    QString result = text;
    const std::vector<PIIDetector::Match> matches = PIIDetector::findings(text, redactedKinds());
    for (auto it = matches.rbegin(); it != matches.rend(); ++it) result.replace(it->start, it->end - it->start, kMask);

    std::vector<QRegularExpressionMatch> secrets;
    for (auto it = secretPattern().globalMatch(result); it.hasNext();) secrets.push_back(it.next());
    for (auto it = secrets.rbegin(); it != secrets.rend(); ++it) {
        const QString separator = it->captured(2);
        const QString value = it->captured(3);
        if (separator.contains(u':') || separator.contains(u'=') || looksSecret(value))
            result.replace(it->capturedStart(3), it->capturedLength(3), kMask);
    }
    return result;
}

bool holdsPrivateData(const QString& text) { return text.contains(kMask) || redact(text) != text; }

QString redactedPrefix(const QString& text, int limit) {
    limit = std::max(limit, 0);
    return redact(text.left(limit + 128)).left(limit);
}

} // namespace vistrel::OrganizeText

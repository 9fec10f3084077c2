#include "VistrelCore/planner/CardTexts.h"

#include "VistrelCore/assistant/NiloRegexCache.h"
#include "VistrelCore/planner/NiloPhrasebook.h"

namespace vistrel::CardTexts {
namespace {

constexpr qsizetype kLongestText = 200;

const QString& titleNames() {
    static const QString names = QStringLiteral(
        R"((?:title\s+cards?|intro\s+cards?|intro|opening\s+cards?|title\s+screens?|title\s+slides?))");
    return names;
}

const QString& endNames() {
    static const QString names = QStringLiteral(
        R"((?:end\s*cards?|outro\s+cards?|outro|end\s+screens?|closing\s+cards?|end\s+slides?))");
    return names;
}

QString cardNames() { return QStringLiteral("(?:%1|%2)").arg(titleNames(), endNames()); }

// What may stand between a card's name and its text.
const QString& sayingWords() {
    static const QString words = QStringLiteral(
        R"((?:(?:that|which)\s+(?:says|reads)|saying|says|reading|reads|with\s+(?:the\s+)?(?:text|title|headline|words)|titled|called|to\s+(?:say|read)|say|read))");
    return words;
}

// A request that sets a card ("set the title card to Hello"), where "to" introduces its text.
bool setsACard(const QString& request) {
    return NiloRegexCache::regex(QStringLiteral(R"(^\s*(?:please\s+)?(?:set|change|update|rename|edit)\b)"))
        .match(request)
        .hasMatch();
}

QString trimmedText(QString text) {
    qsizetype end = text.size();
    while (end > 0 && (text[end - 1].isSpace() || text[end - 1] == u'.')) --end;
    text.truncate(end);
    text = text.trimmed();
    static const QString opening = QStringLiteral("“\"「『"), closing = QStringLiteral("”\"」』");
    if (text.size() >= 2 && opening.contains(text.front()) && closing.contains(text.back()))
        text = text.mid(1, text.size() - 2).trimmed();
    return text.left(kLongestText);
}

struct Found {
    qsizetype start = 0; // in the rest after the card's name
    qsizetype end = 0;
    QString text;
};

// The text right after a card's name, quoted or trailing after a saying word (up to where the
// request goes on to another card or sentence).
std::optional<Found> textAfterName(const QString& rest, bool setting) {
    static const QString quoted = QStringLiteral(R"(^(?:'s)?\s*,?\s*(?:%1\s*)?:?\s*(?:with\s+)?([“"「『])([^”"」』]{1,200})[”"」』])")
                                      .arg(sayingWords());
    if (const QRegularExpressionMatch match = NiloRegexCache::regex(quoted).match(rest); match.hasMatch()) {
        const QString text = trimmedText(match.captured(2));
        if (!text.isEmpty()) return Found{match.capturedStart(1), match.capturedEnd(0), text};
    }
    const QString trailing = setting ? QStringLiteral(R"(^(?:'s)?\s*,?\s*(?:%1|(?:\s+text)?\s+to(?!\s+(?:the\s+)?(?:start|beginning|end|video|\d)))\s*:?\s+(\S.*)$)")
                                           .arg(sayingWords())
                                     : QStringLiteral(R"(^(?:'s)?\s*,?\s*(?:%1\s*:?\s+|\s*:\s*)(\S.*)$)").arg(sayingWords());
    const QRegularExpressionMatch match = NiloRegexCache::regex(trailing).match(rest);
    if (!match.hasMatch()) return std::nullopt;
    const qsizetype start = match.capturedStart(1);
    qsizetype end = match.capturedEnd(1);
    // An unquoted text ends where the request goes on: at "then", at another card, at a new
    // sentence, or at "and" before one of the editing verbs ("… and make it vertical").
    const QString goesOn = QStringLiteral(
        R"([,;]?\s+(?:and\s+)?then\s+|[,;]?\s+(?:and|also|plus)\s+(?:(?:add|put|make|turn|use|show|give)\s+)?(?:an?\s+|the\s+|some\s+)?(?:%1|chapter\s+cards?|captions?|subtitles?)\b|[,;]?\s+(?:and|also|plus)\s+(?:make|cut|trim|add|remove|delete|turn|zoom|blur|use|put|set|change|give|speed|slow|brand|apply)\b|[.!?]\s+\S)")
                               .arg(cardNames());
    if (const QRegularExpressionMatch next = NiloRegexCache::regex(goesOn).match(rest, start); next.hasMatch())
        end = next.capturedStart(0);
    const QString text = trimmedText(rest.mid(start, end - start));
    if (text.isEmpty()) return std::nullopt;
    return Found{start, end, text};
}

QString token(qsizetype index) { return QStringLiteral("qq%1qq").arg(index); }

const QString& quotePattern() {
    static const QString pattern = QStringLiteral("[“\"]([^”\"]{1,200})[”\"]");
    return pattern;
}

const QString& quoteTokenPattern() {
    static const QString pattern = QStringLiteral(R"(\bqk(\d{1,4})qk\b)");
    return pattern;
}

std::optional<qsizetype> tokenIndex(const QString& digits, const QStringList& texts) {
    bool ok = false;
    const qlonglong index = digits.toLongLong(&ok);
    if (!ok || index < 0 || index >= texts.size()) return std::nullopt;
    return static_cast<qsizetype>(index);
}

} // namespace

Protected protect(const QString& request) {
    Protected result{request, {}};
    if (NiloPhrasebook::hasCJK(request)) return result;
    const bool setting = setsACard(request);
    const QRegularExpression name = NiloRegexCache::regex(QStringLiteral(R"(\b%1\b)").arg(cardNames()));
    qsizetype from = 0;
    while (true) {
        const QRegularExpressionMatch match = name.match(result.request, from);
        if (!match.hasMatch()) break;
        const qsizetype after = match.capturedEnd(0);
        const std::optional<Found> found = textAfterName(result.request.mid(after), setting);
        if (!found) {
            from = after;
            continue;
        }
        // The words between the name and the text stay for the rules ("saying"); a colon goes,
        // so the clause still reads "title card" as its words.
        QString between = result.request.mid(after, found->start);
        between.remove(u':');
        const QString stand = between + u' ' + token(result.texts.size()) + u' ';
        result.texts << found->text;
        result.request.replace(after, found->end, stand);
        from = after + stand.size();
    }
    result.request = replacingMatches(result.request, quotePattern(), [&result](const QStringList& groups) {
        const QString text = trimmedText(groups.value(1));
        if (text.isEmpty()) return groups.value(0);
        result.quotes << text;
        return QStringLiteral(" qk%1qk ").arg(result.quotes.size() - 1);
    });
    return result;
}

std::optional<QString> quoteIn(const QString& clause, const QStringList& quotes) {
    const QRegularExpressionMatch match = NiloRegexCache::regex(quoteTokenPattern()).match(clause);
    if (!match.hasMatch()) return std::nullopt;
    const std::optional<qsizetype> index = tokenIndex(match.captured(1), quotes);
    if (!index) return std::nullopt;
    return quotes[*index];
}

std::optional<Said> in(const QString& clause, const QStringList& texts) {
    const QRegularExpressionMatch match = NiloRegexCache::regex(QStringLiteral(R"(\bqq(\d{1,4})qq\b)")).match(clause);
    if (!match.hasMatch()) return std::nullopt;
    const std::optional<qsizetype> index = tokenIndex(match.captured(1), texts);
    if (!index) return std::nullopt;
    const QString before = clause.left(match.capturedStart(0));
    const auto lastAt = [&before](const QString& names) {
        qsizetype at = -1;
        QRegularExpressionMatchIterator each = NiloRegexCache::regex(QStringLiteral(R"(\b%1\b)").arg(names)).globalMatch(before);
        while (each.hasNext()) at = each.next().capturedStart(0);
        return at;
    };
    const qsizetype title = lastAt(titleNames()), end = lastAt(endNames());
    if (title < 0 && end < 0) return std::nullopt;
    return Said{end > title ? Card::end : Card::title, texts[*index]};
}

QString restored(const QString& clause, const Protected& guarded) {
    const auto writtenOut = [](const QStringList& texts) {
        return [&texts](const QStringList& groups) {
            const std::optional<qsizetype> index = tokenIndex(groups.value(1), texts);
            return index ? QStringLiteral("“") + texts[*index] + QStringLiteral("”") : groups.value(0);
        };
    };
    const QString cards = replacingMatches(clause, QStringLiteral(R"(\bqq(\d{1,4})qq\b)"), writtenOut(guarded.texts));
    return replacingMatches(cards, quoteTokenPattern(), writtenOut(guarded.quotes));
}

} // namespace vistrel::CardTexts

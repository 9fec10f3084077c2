#include "VistrelCore/assistant/NiloTime.h"

#include "VistrelCore/assistant/NiloRegexCache.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vistrel {

namespace {

const QString clockPattern = QStringLiteral(R"(\b(\d{1,2}):(\d{2})(?::(\d{2}))?(?:\.(\d+))?\b)");
// The unit words: those of more than one letter, and the single letters, which need a number
// before them that cannot be read as a word of its own.
const QString unitWordsLong = QStringLiteral(R"((hours?|hrs?|minutes?|mins?|seconds?|secs?)(?![a-z]))");
const QString unitLetters = QStringLiteral(R"(([hms])(?![a-z]))");
const QString barePattern = QStringLiteral(R"((?<![\d.:])(\d+(?:\.\d+)?)(?![\d.:]|\s*(?:x|×|%|times)\b))");
const QString edgePattern =
    QStringLiteral(R"(\b(first|opening|last|final)\s+(?:(\d+(?:\.\d+)?|[a-z-]+)\s*)?(seconds?|secs?|s|minutes?|mins?|m)\b)");

struct NumberWord {
    const char* word;
    double value;
};
constexpr std::array<NumberWord, 30> numberWords = {{
    {"zero", 0},     {"one", 1},        {"two", 2},       {"three", 3},     {"four", 4},      {"five", 5},
    {"six", 6},      {"seven", 7},      {"eight", 8},     {"nine", 9},      {"ten", 10},      {"eleven", 11},
    {"twelve", 12},  {"thirteen", 13},  {"fourteen", 14}, {"fifteen", 15},  {"sixteen", 16},  {"seventeen", 17},
    {"eighteen", 18}, {"nineteen", 19}, {"twenty", 20},   {"thirty", 30},   {"forty", 40},    {"forty-five", 45},
    {"fifty", 50},   {"sixty", 60},     {"ninety", 90},   {"a", 1},         {"an", 1},        {"half", 0.5},
}};

// Number words that may carry a one-letter unit ("ten s"); an article may not ("as", "am",
// "ah" are words, not amounts).
bool isSpelledNumber(const QString& word) {
    return word != QLatin1String("a") && word != QLatin1String("an") && word != QLatin1String("half");
}

// One number with its unit, as two groups (number, unit) whichever form matched: any number
// with a unit word, digits with a unit letter ("30s", "2 m"), or a spelled number, a space and a
// unit letter ("ten s").
QString amountPairPattern() {
    std::vector<QString> words;
    for (const NumberWord& entry : numberWords) words.push_back(QString::fromLatin1(entry.word));
    std::stable_sort(words.begin(), words.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    QString number = QStringLiteral(R"((\d+(?:\.\d+)?|)");
    QString spelled;
    for (std::size_t i = 0; i < words.size(); ++i) {
        number += (i ? QStringLiteral("|") : QString()) + words[i];
        if (isSpelledNumber(words[i]))
            spelled += (spelled.isEmpty() ? QString() : QStringLiteral("|")) + words[i];
    }
    number += QLatin1Char(')');
    return QStringLiteral("(?|") + number + QStringLiteral(R"(\s*)") + unitWordsLong +
           QStringLiteral(R"(|(\d+(?:\.\d+)?)\s*)") + unitLetters + QStringLiteral("|(") + spelled +
           QStringLiteral(R"()\s+)") + unitLetters + QStringLiteral(")");
}

const QString& amountPattern() {
    static const QString pattern = [] {
        const QString pair = amountPairPattern();
        return QStringLiteral(R"(\b)") + pair + QStringLiteral(R"((?:\s*(?:and\s+)?)") + pair + QLatin1Char(')') +
               QLatin1Char('?');
    }();
    return pattern;
}

std::optional<double> decimalNumber(const QString& text) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

std::optional<double> numberValue(const QString& text) {
    if (const auto value = decimalNumber(text)) return value;
    for (const NumberWord& entry : numberWords)
        if (text == QLatin1String(entry.word)) return entry.value;
    return std::nullopt;
}

double unitSeconds(const QString& unit) {
    if (unit.startsWith(QLatin1Char('h'))) return 3600;
    if (unit.startsWith(QLatin1Char('m'))) return 60;
    return 1;
}

bool overlapsAny(const std::vector<NiloTime::Token>& tokens, qsizetype start, qsizetype end) {
    return std::any_of(tokens.begin(), tokens.end(), [&](const NiloTime::Token& t) { return t.start < end && start < t.end; });
}

bool endsWithAny(const QString& text, std::initializer_list<const char*> endings) {
    return std::any_of(endings.begin(), endings.end(), [&](const char* e) { return text.endsWith(QLatin1String(e)); });
}

} // namespace

QStringList NiloTime::patterns() { return {clockPattern, barePattern, edgePattern, amountPattern()}; }

std::vector<NiloTime::Token> NiloTime::tokens(const QString& text) {
    std::vector<Token> found;
    auto clocks = NiloRegexCache::regex(clockPattern).globalMatch(text);
    while (clocks.hasNext()) {
        const auto m = clocks.next();
        if (m.captured(0) == QLatin1String("9:16")) continue;
        double value = m.hasCaptured(3) && !m.captured(3).isEmpty()
                           ? m.captured(1).toDouble() * 3600 + m.captured(2).toDouble() * 60 + m.captured(3).toDouble()
                           : m.captured(1).toDouble() * 60 + m.captured(2).toDouble();
        if (!m.captured(4).isEmpty()) value += (QStringLiteral("0.") + m.captured(4)).toDouble();
        if (!overlapsAny(found, m.capturedStart(), m.capturedEnd()))
            found.push_back({value, m.capturedStart(), m.capturedEnd(), false});
    }
    auto amounts = NiloRegexCache::regex(amountPattern()).globalMatch(text);
    while (amounts.hasNext()) {
        const auto m = amounts.next();
        if (overlapsAny(found, m.capturedStart(), m.capturedEnd())) continue;
        double value = numberValue(m.captured(1)).value_or(0) * unitSeconds(m.captured(2));
        if (!m.captured(3).isEmpty()) value += numberValue(m.captured(3)).value_or(0) * unitSeconds(m.captured(4));
        found.push_back({value, m.capturedStart(), m.capturedEnd(), false});
    }
    auto bares = NiloRegexCache::regex(barePattern).globalMatch(text);
    while (bares.hasNext()) {
        const auto m = bares.next();
        if (overlapsAny(found, m.capturedStart(1), m.capturedEnd(1))) continue;
        found.push_back({m.captured(1).toDouble(), m.capturedStart(1), m.capturedEnd(1), true});
    }
    std::stable_sort(found.begin(), found.end(), [](const Token& a, const Token& b) { return a.start < b.start; });
    return found;
}

std::optional<double> NiloTime::seconds(const QString& input) {
    const QString text = input.toLower().trimmed();
    if (const auto value = decimalNumber(text); value && *value >= 0) return value;
    std::vector<Token> timed;
    for (const Token& token : tokens(text))
        if (!token.bare) timed.push_back(token);
    if (timed.size() != 1) return std::nullopt;
    QString rest = text;
    rest.remove(timed.front().start, timed.front().end - timed.front().start);
    while (!rest.isEmpty() && (rest.front() == QLatin1Char(' ') || rest.front() == QLatin1Char('\t'))) rest.remove(0, 1);
    while (!rest.isEmpty() && (rest.back() == QLatin1Char(' ') || rest.back() == QLatin1Char('\t'))) rest.chop(1);
    if (rest.isEmpty() || rest == QLatin1String("at")) return timed.front().value;
    return std::nullopt;
}

std::optional<std::pair<double, double>> NiloTime::range(const QString& request, double duration) {
    const QString text = request.toLower();
    const auto edge = NiloRegexCache::regex(edgePattern).match(text);
    if (edge.hasMatch()) {
        const QString amountText = edge.captured(2).isEmpty() ? QStringLiteral("1") : edge.captured(2);
        if (auto amount = numberValue(amountText)) {
            if (edge.captured(3).startsWith(QLatin1Char('m'))) *amount *= 60;
            const QString which = edge.captured(1);
            if (which == QLatin1String("first") || which == QLatin1String("opening"))
                return std::pair(0.0, std::max(0.0, std::min(*amount, duration)));
            const double start = std::max(0.0, duration - *amount);
            return std::pair(start, std::max(start, duration));
        }
    }
    const std::vector<Token> found = tokens(text);
    static const QStringList connectors = {QStringLiteral("to"),    QStringLiteral("-"),    QStringLiteral("–"),
                                           QStringLiteral("until"), QStringLiteral("till"), QStringLiteral("through"),
                                           QStringLiteral("and")};
    for (std::size_t i = 0; i + 1 < found.size(); ++i) {
        const Token& a = found[i];
        const Token& b = found[i + 1];
        QString connector = text.mid(a.end, b.start - a.end);
        while (!connector.isEmpty() && (connector.front() == QLatin1Char(' ') || connector.front() == QLatin1Char('\t')))
            connector.remove(0, 1);
        while (!connector.isEmpty() && (connector.back() == QLatin1Char(' ') || connector.back() == QLatin1Char('\t')))
            connector.chop(1);
        if (!connectors.contains(connector)) continue;
        const QString before = text.left(a.start);
        if (before.endsWith(QLatin1String("from "))) {
            if (b.value > a.value) return std::pair(a.value, b.value);
        } else if (!a.bare || !b.bare || before.endsWith(QLatin1String("between "))) {
            if (b.value > a.value) return std::pair(a.value, b.value);
        } else if (connector != QLatin1String("and") && b.value > a.value) {
            return std::pair(a.value, b.value);
        }
    }
    const auto open = std::find_if(found.begin(), found.end(), [](const Token& t) { return !t.bare; });
    if (open == found.end()) return std::nullopt;
    if (endsWithAny(text.left(open->start), {"from ", "after ", "starting at "}))
        return std::pair(open->value, std::max(open->value, duration));
    return std::nullopt;
}

std::optional<double> NiloTime::moment(const QString& request) {
    const QString text = request.toLower();
    const std::vector<Token> found = tokens(text);
    for (const Token& token : found)
        if (!token.bare) return token.value;
    for (const Token& token : found)
        if (text.left(token.start).endsWith(QLatin1String("at "))) return token.value;
    return std::nullopt;
}

QString NiloTime::text(double seconds) {
    const double clamped = std::isnan(seconds) ? 0 : std::clamp(seconds, 0.0, maxSeconds);
    auto whole = static_cast<qint64>(std::floor(clamped));
    double fraction = clamped - static_cast<double>(whole);
    if (fraction > 0.95) {
        ++whole;
        fraction = 0;
    }
    QString written = whole >= 3600 ? QString::asprintf("%lld:%02lld:%02lld", whole / 3600, (whole / 60) % 60, whole % 60)
                                     : QString::asprintf("%lld:%02lld", whole / 60, whole % 60);
    if (fraction >= 0.05 && fraction <= 0.95) written += QString::asprintf(".%d", static_cast<int>(std::round(fraction * 10)));
    return written;
}

} // namespace vistrel

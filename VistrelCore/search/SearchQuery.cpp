#include "VistrelCore/search/SearchQuery.h"

#include <QSet>

namespace vistrel {
namespace {

const QSet<QString>& stopWords() {
    static const QSet<QString> words = {
        "the",  "a",       "an",      "with",   "of",   "in",   "on",    "for",    "and",   "to",   "my",   "me",
        "find", "show",    "search",  "where",  "is",   "that", "which", "from",   "about", "containing", "contains",
        "has",  "have",    "had",     "i",      "it",   "its",  "there", "this",   "one",   "some", "any",  "please",
        "look", "looking", "get",     "open",   "was",  "were", "be",    "whats",  "what",  "by",   "at",   "all"};
    return words;
}

const QSet<QString>& shotWords() {
    static const QSet<QString> words = {"shot", "shots", "screenshot", "screenshots", "screen", "image", "images", "picture", "capture"};
    return words;
}

const QSet<QString>& recordingWords() {
    static const QSet<QString> words = {"recording", "recordings", "video", "videos", "take", "takes", "clip", "clips", "project", "projects"};
    return words;
}

} // namespace

namespace SearchText {

QString folded(const QString& text) {
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString result;
    result.reserve(decomposed.size());
    for (const QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing && c.category() != QChar::Mark_Enclosing) result += c;
    return result.toCaseFolded();
}

std::vector<std::pair<qsizetype, qsizetype>> occurrences(const QString& text, const QStringList& terms) {
    // The folded text, and for each of its characters the range of `text` it came from.
    QString haystack;
    std::vector<std::pair<qsizetype, qsizetype>> origin;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype width = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString piece = folded(text.mid(i, width));
        if (piece.isEmpty() && !origin.empty()) {
            origin.back().second = i + width; // a lone combining mark joins the letter before it
        }
        for (const QChar c : piece) {
            haystack += c;
            origin.emplace_back(i, i + width);
        }
        i += width;
    }
    std::vector<std::pair<qsizetype, qsizetype>> ranges;
    for (const QString& term : terms) {
        const QString needle = folded(term);
        if (needle.isEmpty()) continue;
        for (qsizetype at = haystack.indexOf(needle); at >= 0; at = haystack.indexOf(needle, at + needle.size())) {
            const qsizetype start = origin[size_t(at)].first;
            const qsizetype end = origin[size_t(at + needle.size() - 1)].second;
            ranges.emplace_back(start, end - start);
        }
    }
    return ranges;
}

QStringList tokens(const QString& text) {
    QStringList runs;
    QString run;
    const QString f = folded(text);
    for (qsizetype i = 0; i < f.size(); ++i) {
        const char32_t code = f[i].isHighSurrogate() && i + 1 < f.size() ? QChar::surrogateToUcs4(f[i], f[i + 1]) : f[i].unicode();
        const qsizetype width = code > 0xFFFF ? 2 : 1;
        if (QChar::isLetter(code) || QChar::isNumber(code)) {
            run += f.mid(i, width);
        } else if (!run.isEmpty()) {
            runs << run;
            run.clear();
        }
        i += width - 1;
    }
    if (!run.isEmpty()) runs << run;
    return runs;
}

} // namespace SearchText

SearchQuery::SearchQuery(const QString& typed) {
    const QStringList words = SearchText::tokens(typed);
    bool shot = false, recording = false;
    QStringList content, nonStop;
    for (const QString& word : words) {
        shot = shot || shotWords().contains(word);
        recording = recording || recordingWords().contains(word);
        if (!stopWords().contains(word)) nonStop << word;
        if (!stopWords().contains(word) && !shotWords().contains(word) && !recordingWords().contains(word)) content << word;
    }
    QStringList chosen;
    if (!content.isEmpty()) {
        chosen = content;
        if (shot != recording) kinds = std::set{shot ? SearchDocument::Kind::shot : SearchDocument::Kind::recording};
    } else {
        chosen = nonStop.isEmpty() ? words : nonStop;
    }
    for (const QString& term : chosen)
        if (!terms.contains(term)) terms << term;
}

std::optional<QString> SearchQuery::searchText(const QString& request) {
    static const QStringList leads = {"find me ",   "find ",         "search for ",   "search ",           "look for ",
                                      "where's ",   "where is ",     "where are ",    "show me ",          "which shot ",
                                      "which recording ", "which video ", "locate ", "open the shot ", "open the recording "};
    const QString trimmed = request.trimmed();
    const QString lower = trimmed.toLower();
    const auto lead = std::find_if(leads.begin(), leads.end(), [&](const QString& l) { return lower.startsWith(l); });
    if (lead == leads.end()) return std::nullopt;
    QString rest = trimmed.mid(lead->size());
    qsizetype start = 0, end = rest.size();
    const QString edge = QStringLiteral(" ?.!");
    while (start < end && edge.contains(rest[start])) ++start;
    while (end > start && edge.contains(rest[end - 1])) --end;
    rest = rest.mid(start, end - start);
    if (rest.isEmpty()) return std::nullopt;
    const QString restLower = rest.toLower();
    if (*lead == u"show me " && (restLower.startsWith(QStringLiteral("how")) || restLower.startsWith(QStringLiteral("a demo"))))
        return std::nullopt;
    QString candidate = rest;
    if (lead->startsWith(QStringLiteral("which ")) || lead->startsWith(QStringLiteral("open the ")))
        candidate = lead->trimmed().section(u' ', -1) + u' ' + rest;
    if (SearchQuery(candidate).terms.isEmpty()) return std::nullopt;
    return candidate;
}

} // namespace vistrel

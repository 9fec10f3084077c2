#include "VistrelCore/organize/OrganizeHeuristics.h"
#include "VistrelCore/support/TextUnits.h"

#include "VistrelCore/organize/OrganizeText.h"
#include "VistrelCore/privacy/PIIDetector.h"
#include "VistrelCore/support/DocumentTitle.h"

#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace vistrel::OrganizeHeuristics {
namespace {

constexpr int kScoredTags = 4;
constexpr int kAppTags = 2;
constexpr double kLeastLabelConfidence = 0.35;
constexpr int kTitleLimit = 60;
constexpr int kOpeningLimit = 90;
constexpr int kPhraseLimit = 50;
const QString kDash = QStringLiteral(" \u2014 ");

int letterCount(const QString& text) {
    return int(std::count_if(text.begin(), text.end(), [](QChar c) { return c.isLetter(); }));
}

QStringList words(const QString& text) {
    return text.split(u' ', Qt::SkipEmptyParts);
}

QString quoted(const QString& text) {
    return QStringLiteral("\u201C") + text + QStringLiteral("\u201D");
}

QStringList quotedAll(const QStringList& items) {
    QStringList result;
    for (const QString& item : items)
        result.append(quoted(item));
    return result;
}

const PIIDetector::Kinds& everyKind() {
    static const PIIDetector::Kinds kinds(PIIDetector::kAllKinds.begin(), PIIDetector::kAllKinds.end());
    return kinds;
}

std::optional<QString> firstApp(const OrganizeInput& input) {
    if (input.appNames.isEmpty() || input.appNames.first().isEmpty()) return std::nullopt;
    return input.appNames.first();
}

} // namespace

const std::vector<Topic>& topicKeywords() {
    static const std::vector<Topic> table = {
        {"Settings",
         {"settings", "preferences", "general", "notifications", "privacy", "account settings", "configure",
          "options", "appearance", "advanced"}},
        {"Billing",
         {"billing", "invoice", "invoices", "payment method", "payment", "subscription", "card ending",
          "receipt", "charges", "billing history", "plan"}},
        {"Pricing",
         {"pricing", "per month", "/month", "/mo", "per user", "free trial", "upgrade", "choose a plan",
          "enterprise", "annually", "monthly", "compare plans"}},
        {"Error",
         {"error", "failed", "failure", "exception", "invalid", "couldn't", "could not", "not found",
          "denied", "crash", "unable to", "went wrong", "fatal", "timed out", "warning"}},
        {"Code", {}},
        {"Chart",
         {"chart", "graph", "analytics", "metrics", "revenue", "conversion", "growth", "trend", "kpi"}},
        {"Login",
         {"sign in", "log in", "login", "forgot password", "username", "sign up", "create account",
          "continue with", "two-factor", "password"}},
        {"Dashboard", {"dashboard", "overview", "reports", "insights", "activity"}},
        {"Email", {"inbox", "compose", "reply", "forward", "subject", "unread", "drafts", "sent"}},
        {"Chat", {"message", "messages", "channel", "thread", "direct messages", "typing"}},
        {"Calendar",
         {"calendar", "today", "monday", "tuesday", "wednesday", "thursday", "friday", "event", "schedule",
          "meeting"}},
        {"Form",
         {"submit", "required", "first name", "last name", "address", "zip code", "postal code",
          "phone number", "date of birth"}},
        {"Terminal", {"zsh", "bash", "sudo", "npm", "git", "brew", "localhost"}},
        {"Document", {}},
    };
    return table;
}

const std::vector<std::pair<QString, QString>>& labelTopics() {
    static const std::vector<std::pair<QString, QString>> table = {
        {"chart", "Chart"},      {"graph", "Chart"},     {"diagram", "Chart"},     {"histogram", "Chart"},
        {"line_graph", "Chart"}, {"bar_chart", "Chart"}, {"document", "Document"}, {"paper", "Document"},
        {"text", "Document"},    {"receipt", "Billing"}, {"map", "Map"},
    };
    return table;
}

bool isContentTopic(const QString& tag) {
    const auto& topics = topicKeywords();
    if (std::any_of(topics.begin(), topics.end(), [&](const Topic& t) { return t.tag == tag; })) return true;
    const auto& labels = labelTopics();
    return std::any_of(labels.begin(), labels.end(), [&](const auto& l) { return l.second == tag; });
}

bool containsWord(const QString& keyword, const QString& text) {
    if (keyword.isEmpty()) return false;
    if (keyword.startsWith(u'/')) return text.contains(keyword);
    qsizetype from = 0;
    while (true) {
        const qsizetype at = text.indexOf(keyword, from);
        if (at < 0) return false;
        const qsizetype end = at + keyword.size();
        const bool startsWord = at == 0 || !text[at - 1].isLetter();
        const bool endsWord = end >= text.size() || !text[end].isLetter();
        if (startsWord && endsWord) return true;
        from = end;
    }
}

bool isMenuBarLine(const QString& text) {
    const QStringList pieces = words(text);
    return pieces.contains(QStringLiteral("File")) &&
           (pieces.contains(QStringLiteral("Edit")) || pieces.contains(QStringLiteral("View")));
}

bool isHeadlineCandidate(const OrganizeTextLine& line) {
    const QString t = trimmedSpacesAndTabs(line.text);
    const qsizetype n = t.size();
    const int letters = letterCount(t);
    if (n < 3 || n > 60 || letters < 3 || double(letters) / double(n) <= 0.55 || !(line.top < 0.6))
        return false;
    if (t.contains(u'@') || t.toLower().startsWith(QLatin1String("http")) ||
        t.contains(QLatin1String("www.")))
        return false;
    if (!PIIDetector::findings(t, PIIDetector::defaultKinds()).empty()) return false;
    return !isMenuBarLine(t);
}

std::optional<QString> headline(const std::vector<OrganizeTextLine>& lines) {
    const OrganizeTextLine* best = nullptr;
    double bestWeight = 0;
    for (const OrganizeTextLine& line : lines) {
        if (!isHeadlineCandidate(line)) continue;
        const qsizetype count = words(line.text).size();
        const double wordFactor = count < 7 ? 1 : 6.0 / double(count);
        const double topFactor = line.top < 0.25 ? 1.25 : 1;
        const double weight = line.height * wordFactor * topFactor;
        if (!best || weight > bestWeight) {
            best = &line;
            bestWeight = weight;
        }
    }
    if (!best) return std::nullopt;
    std::vector<double> heights;
    for (const OrganizeTextLine& line : lines)
        heights.push_back(line.height);
    std::sort(heights.begin(), heights.end());
    const double median = heights[heights.size() / 2];
    if (lines.size() < 4 || best->height >= 1.15 * median) return trimmedSpacesAndTabs(best->text);
    return std::nullopt;
}

bool looksLikeCode(const QString& text) {
    static const QStringList prefixes = {"func ",    "let ",    "var ", "const ",  "import ",  "def ",
                                         "class ",   "return ", "if (", "for (",   "#include", "public ",
                                         "private ", "struct ", "fn ",  "async ",  "await ",   "$ ",
                                         "% ",       "npm ",    "git ", "SELECT ", "<div",     "</"};
    static const QString symbols = QStringLiteral("{}();=<>[]_.");
    const QString t = trimmedSpacesAndTabs(text);
    if (t.size() < 4) return false;
    if (std::any_of(prefixes.begin(), prefixes.end(), [&](const QString& p) { return t.startsWith(p); }))
        return true;
    const auto s = std::count_if(t.begin(), t.end(), [](QChar c) { return symbols.contains(c); });
    if (double(s) / double(t.size()) <= 0.12) return false;
    if (t.endsWith(u';') || t.endsWith(u'{') || t.endsWith(u')')) return true;
    return t.contains(QLatin1String("=>")) || t.contains(QLatin1String("->"));
}

QStringList tags(const OrganizeInput& input, int limit) {
    QStringList bodyParts;
    for (const OrganizeTextLine& line : input.lines)
        bodyParts.append(line.text);
    bodyParts.append(input.windowTitle.value_or(QString()));
    bodyParts.append(input.title);
    const QString body = bodyParts.join(u'\n').toLower();
    const QString head = headline(input.lines).value_or(QString()).toLower();
    const QString spoken = input.transcript.value_or(QString()).toLower();

    std::vector<std::pair<QString, double>> scored;
    for (const Topic& topic : topicKeywords()) {
        if (topic.keywords.isEmpty()) continue;
        double score = 0;
        int hits = 0;
        for (const QString& keyword : topic.keywords) {
            bool hit = false;
            if (containsWord(keyword, body)) score += 1, hit = true;
            if (!head.isEmpty() && containsWord(keyword, head)) score += 1.5, hit = true;
            if (!spoken.isEmpty() && containsWord(keyword, spoken)) score += 0.5, hit = true;
            hits += hit;
        }
        if (score >= 2 && (hits >= 2 || score >= 3)) scored.emplace_back(topic.tag, score);
    }
    const auto codeLines = std::count_if(input.lines.begin(), input.lines.end(),
                                         [](const OrganizeTextLine& l) { return looksLikeCode(l.text); });
    if (codeLines > 2 || (codeLines == 2 && input.lines.size() <= 6))
        scored.emplace_back("Code", double(codeLines));

    const auto find = [&](const QString& tag) {
        return std::find_if(scored.begin(), scored.end(), [&](const auto& s) { return s.first == tag; });
    };
    for (const auto& [identifier, confidence] : input.labels) {
        if (!(confidence >= kLeastLabelConfidence)) continue;
        const auto& table = labelTopics();
        const QString key = identifier.toLower();
        const auto entry =
            std::find_if(table.begin(), table.end(), [&](const auto& l) { return l.first == key; });
        if (entry == table.end()) continue;
        if (const auto it = find(entry->second); it != scored.end())
            it->second += 2;
        else
            scored.emplace_back(entry->second, confidence + 2);
    }
    if (find("Document") == scored.end() && input.lines.size() >= 25 &&
        std::count_if(input.lines.begin(), input.lines.end(),
                      [](const OrganizeTextLine& l) { return l.text.size() > 50; }) >= 8)
        scored.emplace_back("Document", 2);

    std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    QStringList result;
    for (size_t i = 0; i < scored.size() && i < size_t(kScoredTags); ++i)
        result.append(scored[i].first);
    for (qsizetype i = 0; i < input.appNames.size() && i < kAppTags; ++i) {
        const QString& app = input.appNames[i];
        if (app.isEmpty() || result.contains(app, Qt::CaseInsensitive)) continue;
        result.append(app);
    }
    return result.mid(0, std::max(limit, 0));
}

std::optional<QString> title(const OrganizeInput& input, const QStringList& tags) {
    const std::optional<QString> app = firstApp(input);
    std::optional<QString> topic;
    for (const QString& tag : tags)
        if (isContentTopic(tag)) {
            topic = tag;
            break;
        }
    // A page's or document's own title ("Acme account" of "Acme account - Chromium", or a
    // recorded window's) says best what it is and needs no application beside it.
    std::optional<QString> document;
    if (input.windowTitle) document = documentTitle(*input.windowTitle, app.value_or(QString()));
    const bool namedItsApp =
        document && *document != withoutDanglingSeparators(input.windowTitle->simplified());
    if (document && (namedItsApp || input.kind == OrganizeInput::Kind::recording))
        if (const QString cleaned = OrganizeText::clean(*document, kTitleLimit); letterCount(cleaned) >= 3)
            return cleaned;
    // Text read off the picture may be a fragment cut at a separator ("| Dana Reyes"). A take's
    // frames are read small and in motion, so their misread words ("OSend welcome email R") make
    // a worse title than the application's name: a recording is named by its windows only.
    std::optional<QString> candidate =
        input.kind == OrganizeInput::Kind::recording ? std::nullopt : headline(input.lines);
    if (candidate) candidate = withoutDanglingSeparators(*candidate);
    if (candidate && letterCount(*candidate) < 3) candidate.reset();
    if (!candidate && document && document->size() <= kTitleLimit) candidate = document;
    if (!candidate && input.kind == OrganizeInput::Kind::recording)
        candidate = !input.clickedLabels.isEmpty() ? std::optional(input.clickedLabels.first())
                                                   : transcriptPhrase(input.transcript);
    std::optional<QString> result;
    if (app && candidate)
        result = candidate->contains(*app, Qt::CaseInsensitive) ? *candidate : *app + kDash + *candidate;
    else if (app && topic)
        result = *app + kDash + *topic;
    else if (app)
        result = input.kind == OrganizeInput::Kind::recording
                     ? std::optional(*app + QStringLiteral(" walkthrough"))
                     : std::nullopt;
    else if (candidate)
        result = candidate;
    // A topic alone is a guess from a few words read off the screen ("Code"), a worse name for
    // a take than the one it was given.
    else if (input.kind != OrganizeInput::Kind::recording)
        result = topic;
    if (!result) return std::nullopt;
    const QString cleaned = OrganizeText::clean(*result, kTitleLimit);
    if (cleaned.size() <= 2) return std::nullopt;
    return cleaned;
}

std::optional<QString> transcriptOpening(const std::optional<QString>& transcript) {
    if (!transcript) return std::nullopt;
    const QString text = transcript->trimmed();
    if (text.isEmpty()) return std::nullopt;
    // A dot inside an e-mail address, a web address or a number the personal-data finder sees
    // ends no sentence; what it finds is masked before the sentence goes anywhere.
    const std::vector<PIIDetector::Match> found = PIIDetector::findings(text, OrganizeText::redactedKinds());
    const auto insideFinding = [&](qsizetype position) {
        return std::any_of(found.begin(), found.end(),
                           [&](const PIIDetector::Match& m) { return m.start <= position && position < m.end; });
    };
    static const QRegularExpression ending(QStringLiteral("[.!?]"));
    qsizetype at = text.indexOf(ending);
    while (at >= 0 && insideFinding(at)) at = text.indexOf(ending, at + 1);
    const QString sentence = OrganizeText::redact(at < 0 ? text : text.left(at));
    if (sentence.size() <= kOpeningLimit) return at < 0 ? sentence : sentence + text[at];
    return OrganizeText::clean(sentence, kOpeningLimit) + QStringLiteral("\u2026");
}

std::optional<QString> transcriptPhrase(const std::optional<QString>& transcript) {
    const std::optional<QString> opening = transcriptOpening(transcript);
    if (!opening) return std::nullopt;
    QString phrase = words(*opening).mid(0, 7).join(u' ');
    if (phrase.size() < 6) return std::nullopt;
    phrase[0] = phrase[0].toUpper();
    return OrganizeText::clean(phrase, kPhraseLimit);
}

QString article(const QString& word) {
    if (word.isEmpty()) return QStringLiteral("A");
    // A name that opens with two capitals is read letter by letter ("an XTerm", "an HTML", "a
    // URL"): the letter's own name decides.
    if (word.size() > 1 && word[0].isUpper() && word[1].isUpper())
        return QStringLiteral("AEFHILMNORSX").contains(word[0]) ? QStringLiteral("An") : QStringLiteral("A");
    // An X before a consonant is said as the letter too ("an Xcode").
    if (word.size() > 1 && word[0] == u'X' && !QStringLiteral("aeiouy").contains(word[1].toLower()))
        return QStringLiteral("An");
    const QChar first = word[0].toLower();
    if (first == u'a' || first == u'e' || first == u'i' || first == u'o') return QStringLiteral("An");
    for (const char* prefix : {"8-", "11-", "18-"})
        if (word.startsWith(QLatin1String(prefix))) return QStringLiteral("An");
    return QStringLiteral("A");
}

QString durationText(double seconds) {
    const double whole = std::round(seconds);
    if (whole <= 59) return QString::number(std::max(whole, 1.0), 'f', 0) + QStringLiteral("-second");
    return QString::number(std::round(whole / 60), 'f', 0) + QStringLiteral("-minute");
}

QString joinedList(const QStringList& items) {
    if (items.isEmpty()) return {};
    if (items.size() == 1) return items.first();
    return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + items.last();
}

QStringList readableLines(const std::vector<OrganizeTextLine>& lines,
                          const std::optional<QString>& headline) {
    std::vector<const OrganizeTextLine*> ordered;
    for (const OrganizeTextLine& line : lines)
        ordered.push_back(&line);
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto* a, const auto* b) { return a->height > b->height; });
    static const QRegularExpression fourDigits(QStringLiteral("\\d{4}"));
    // Text recognition misreads icons and edges as stray marks ("fEe ~ jj|"): a line is quoted
    // only when it reads as words, mostly letters with one word of three letters or more.
    static const QRegularExpression word(QStringLiteral("\\b\\p{L}{3,}\\b"));
    const auto readsAsWords = [](const QString& text) {
        qsizetype marks = 0;
        for (const QChar c : text)
            if (!c.isSpace()) ++marks;
        return marks > 0 && double(letterCount(text)) / double(marks) >= 0.7 && word.match(text).hasMatch();
    };
    QStringList result;
    for (const OrganizeTextLine* line : ordered) {
        const QString t = trimmedSpacesAndTabs(line->text);
        if ((headline && t == *headline) || t.size() < 4 || t.size() > 40 || letterCount(t) < 3 ||
            isMenuBarLine(t) || t.contains(fourDigits) || !readsAsWords(t) ||
            !PIIDetector::findings(t, everyKind()).empty() ||
            result.contains(t))
            continue;
        result.append(t);
        if (result.size() == 3) break;
    }
    return result;
}

std::optional<QString> summary(const OrganizeInput& input, const QStringList& tags,
                               const std::optional<QString>& suggestedTitle) {
    const qsizetype amount =
        qsizetype(input.lines.size()) + input.transcript.value_or(QString()).size() + input.appNames.size();
    if (amount == 0 && !suggestedTitle) return std::nullopt;
    QStringList topics;
    for (const QString& tag : tags)
        if (isContentTopic(tag)) topics.append(tag.toLower());

    const bool recording = input.kind == OrganizeInput::Kind::recording;
    QString first;
    if (!recording) {
        const std::optional<QString> app =
            input.appNames.isEmpty() ? std::nullopt : std::optional(input.appNames.first());
        first = app ? article(*app) + u' ' + *app + QStringLiteral(" screenshot")
                    : QStringLiteral("A screenshot");
        if (input.url) {
            const QUrl url(*input.url);
            if (url.isValid() && !url.host().isEmpty()) first = QStringLiteral("A capture of ") + url.host();
        }
    } else {
        if (input.duration && std::isfinite(*input.duration)) {
            const QString d = durationText(*input.duration);
            first = article(d) + u' ' + d + QStringLiteral(" recording");
        } else {
            first = QStringLiteral("A recording");
        }
        if (!input.appNames.isEmpty()) first += QStringLiteral(" in ") + joinedList(input.appNames.mid(0, 3));
    }
    // A take's frames are read small and in motion: their words are quoted for a still picture only.
    const std::optional<QString> head = recording ? std::nullopt : headline(input.lines);
    if (head) first += QStringLiteral(" of ") + quoted(*head);
    if (!topics.isEmpty()) first += QStringLiteral(", about ") + joinedList(topics.mid(0, 3));
    first += u'.';

    std::optional<QString> second;
    if (recording) {
        if (const auto opening = transcriptOpening(input.transcript))
            second = QStringLiteral("It starts: ") + quoted(*opening);
        else if (!input.clickedLabels.isEmpty())
            second =
                QStringLiteral("It clicks ") + joinedList(quotedAll(input.clickedLabels.mid(0, 3))) + u'.';
    }
    if (!second && !recording) {
        const QStringList readable = readableLines(input.lines, head);
        if (!readable.isEmpty())
            second = QStringLiteral("It reads ") + joinedList(quotedAll(readable)) + u'.';
    }
    return second ? first + u' ' + *second : first;
}

} // namespace vistrel::OrganizeHeuristics

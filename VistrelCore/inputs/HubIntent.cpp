#include "VistrelCore/inputs/HubIntent.h"

#include "VistrelCore/library/ProjectType.h"
#include "VistrelCore/support/TextUnits.h"

#include <QRegularExpression>

#include <algorithm>

namespace vistrel {
namespace {

const QString kFallbackTypeID = QStringLiteral("type.demo");

const QStringList kNoCameraPhrases = {
    QStringLiteral("no camera"),         QStringLiteral("without camera"),
    QStringLiteral("without my camera"), QStringLiteral("without the camera"),
    QStringLiteral("camera off"),        QStringLiteral("screen only"),
    QStringLiteral("no face"),           QStringLiteral("no webcam"),
    QStringLiteral("without webcam"),
};
const QStringList kCameraPhrases = {
    QStringLiteral("camera"),       QStringLiteral("webcam"),  QStringLiteral("my face"),
    QStringLiteral("talking head"), QStringLiteral("facecam"), QStringLiteral("with me"),
    QStringLiteral("me on screen"),
};
const QStringList kVerticalPhrases = {
    QStringLiteral("vertical"), QStringLiteral("9:16"),   QStringLiteral("portrait"), QStringLiteral("reel"),
    QStringLiteral("reels"),    QStringLiteral("shorts"), QStringLiteral("tiktok"),
};
const QStringList kLeadingTitleWords = {QStringLiteral("the"), QStringLiteral("a"), QStringLiteral("an"),
                                        QStringLiteral("my"), QStringLiteral("our")};
const QStringList kRefusedTitles = {
    QStringLiteral("it"),   QStringLiteral("this"),     QStringLiteral("that"),   QStringLiteral("me"),
    QStringLiteral("us"),   QStringLiteral("you"),      QStringLiteral("camera"), QStringLiteral("my camera"),
    QStringLiteral("team"), QStringLiteral("the team"),
};

constexpr qsizetype kMinTitleLength = 3;
constexpr qsizetype kMaxTitleLength = 60;

bool isWordCharacter(char32_t c) {
    // Marks stay with their letters: scripts whose vowel signs are spacing marks keep whole words.
    return QChar::isLetterOrNumber(c) || QChar::isMark(c) || c == U':' || c == U'-' || c == U'\'';
}

// The words joined by single spaces with a space at each end, so that a phrase found inside it
// is always made of whole words; empty when there are no words.
QString normalForm(const QString& text) {
    const QStringList words = HubIntent::words(text);
    if (words.isEmpty()) return {};
    return u' ' + words.join(u' ') + u' ';
}

bool matchesAny(const QString& request, const QStringList& phrases) {
    return std::any_of(phrases.begin(), phrases.end(), [&](const QString& phrase) {
        const QString form = normalForm(phrase);
        return !form.isEmpty() && request.contains(form);
    });
}

const ProjectType* firstWithID(const std::vector<ProjectType>& types, const QString& id) {
    const auto it =
        std::find_if(types.begin(), types.end(), [&](const ProjectType& t) { return t.id == id; });
    return it == types.end() ? nullptr : &*it;
}

QString chooseType(const QString& request, const std::vector<ProjectType>& types) {
    const auto nameMatches = [&](const ProjectType& type) { return matchesAny(request, {type.name}); };
    for (const ProjectType& type : types)
        if (!type.builtIn && nameMatches(type)) return type.id;
    for (const ProjectType& type : types)
        if (nameMatches(type)) return type.id;
    for (const HubIntent::KeywordRow& row : HubIntent::keywordTable())
        if (firstWithID(types, row.typeID) && matchesAny(request, row.phrases)) return row.typeID;
    const ProjectType* fallback = firstWithID(types, kFallbackTypeID);
    return fallback ? fallback->id : types.front().id;
}

bool isTitleTrim(QChar c) {
    return c.isSpace() || c == u'"' || c == u'\u201C' || c == u'\u201D';
}

bool isPunctuationOrSpace(QChar c) {
    return c.isPunct() || c.isSpace();
}

QString trimmedBy(const QString& text, bool (*trims)(QChar)) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && trims(text[begin]))
        ++begin;
    while (end > begin && trims(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

} // namespace

const std::vector<HubIntent::KeywordRow>& HubIntent::keywordTable() {
    static const std::vector<KeywordRow> table = {
        {QStringLiteral("type.social"),
         {QStringLiteral("vertical"), QStringLiteral("reel"), QStringLiteral("reels"),
          QStringLiteral("short"), QStringLiteral("shorts"), QStringLiteral("tiktok"),
          QStringLiteral("social"), QStringLiteral("instagram"), QStringLiteral("9:16")}},
        {QStringLiteral("type.bug"),
         {QStringLiteral("bug"), QStringLiteral("issue"), QStringLiteral("broken"), QStringLiteral("crash"),
          QStringLiteral("error"), QStringLiteral("repro")}},
        {QStringLiteral("type.tutorial"),
         {QStringLiteral("guide"), QStringLiteral("tutorial"), QStringLiteral("how to"),
          QStringLiteral("how-to"), QStringLiteral("step"), QStringLiteral("steps"),
          QStringLiteral("walkthrough"), QStringLiteral("explain")}},
        {QStringLiteral("type.sales"),
         {QStringLiteral("sales"), QStringLiteral("prospect"), QStringLiteral("outreach"),
          QStringLiteral("pitch")}},
        {QStringLiteral("type.update"),
         {QStringLiteral("update"), QStringLiteral("team"), QStringLiteral("standup"),
          QStringLiteral("stand-up"), QStringLiteral("async"), QStringLiteral("weekly")}},
        {QStringLiteral("type.onboarding"),
         {QStringLiteral("onboard"), QStringLiteral("onboarding"), QStringLiteral("welcome"),
          QStringLiteral("new user"), QStringLiteral("new users"), QStringLiteral("getting started")}},
    };
    return table;
}

QStringList HubIntent::words(const QString& text) {
    QString folded = foldedForMatching(text);
    folded.replace(u'\u2019', u'\'');
    QStringList words;
    QString word;
    for (char32_t c : folded.toUcs4()) {
        if (isWordCharacter(c)) {
            word.append(QString::fromUcs4(&c, 1));
        } else if (!word.isEmpty()) {
            words.append(word);
            word.clear();
        }
    }
    if (!word.isEmpty()) words.append(word);
    return words;
}

std::optional<HubIntent> HubIntent::parse(const QString& request, const std::vector<ProjectType>& types) {
    const QString normal = normalForm(request);
    if (normal.isEmpty() || types.empty()) return std::nullopt;

    HubIntent intent;
    intent.typeID = chooseType(normal, types);
    if (matchesAny(normal, kNoCameraPhrases))
        intent.camera = false;
    else if (matchesAny(normal, kCameraPhrases))
        intent.camera = true;
    if (matchesAny(normal, kVerticalPhrases)) {
        intent.vertical = true;
    } else if (const ProjectType* chosen = firstWithID(types, intent.typeID)) {
        intent.vertical =
            !chosen->outputs.empty() && chosen->outputs.front() == ProjectType::Output::vertical;
    }
    intent.title = titleIn(request);
    return intent;
}

std::optional<QString> HubIntent::titleIn(const QString& request) {
    static const QRegularExpression quoted(QStringLiteral("[\u201C\"]([^\u201D\"]{3,80})[\u201D\"]"),
                                           QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression afterPreposition(
        QStringLiteral(
            R"((?i)\b(?:of|about|for|on|showing)\s+(.+?)(?:\s*[,.;!?]|\s+(?:with|without|in|using|no)\b|$))"),
        QRegularExpression::UseUnicodePropertiesOption);

    const QString text = trimmedBy(request, isTitleTrim);
    for (const QRegularExpression* pattern : {&quoted, &afterPreposition}) {
        const QRegularExpressionMatch match = pattern->match(text);
        if (match.hasMatch()) return cleanTitle(match.captured(1));
    }
    return std::nullopt;
}

std::optional<QString> HubIntent::cleanTitle(const QString& candidate) {
    QStringList words = candidate.split(u' ', Qt::SkipEmptyParts);
    while (!words.isEmpty() && kLeadingTitleWords.contains(words.front().toLower()))
        words.removeFirst();
    const QString title = trimmedBy(words.join(u' '), isPunctuationOrSpace);
    if (graphemeCount(title) < kMinTitleLength || kRefusedTitles.contains(title.toLower()))
        return std::nullopt;

    const QStringView first = graphemeClusters(title).front();
    QString result = first.toString().toUpper() + title.mid(first.size());
    if (graphemeCount(result) > kMaxTitleLength)
        result = graphemePrefix(result, kMaxTitleLength - 1) + u'\u2026';
    return result;
}

} // namespace vistrel

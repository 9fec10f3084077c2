#include "VistrelCore/planner/NiloPhrasebook.h"

#include "VistrelCore/assistant/NiloL10n.h"
#include "VistrelCore/assistant/NiloRegexCache.h"
#include "VistrelCore/assistant/NiloTerm.h"
#include "VistrelCore/assistant/NiloTime.h"
#include "VistrelCore/library/Wallpaper.h"
#include "VistrelCore/look/AspectRatio.h"

#include <QHash>
#include <QSet>
#include <QTextBoundaryFinder>

#include <functional>

#include <algorithm>

namespace vistrel {

namespace {

using NiloPhrasebook::Kind;
using NiloPhrasebook::Phrase;

constexpr QChar placeholderOpen(0xE000);
constexpr QChar placeholderClose(0xE001);

// The text's user-perceived characters (extended grapheme clusters).
QStringList graphemes(const QString& text) {
    QStringList result;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (finder.toNextBoundary() >= 0) {
        const qsizetype end = finder.position();
        if (end > start) result << text.mid(start, end - start);
        start = end;
    }
    return result;
}

bool isAscii(const QString& character) {
    return (character.size() == 1 && character[0].unicode() < 0x80) || character == QStringLiteral("\r\n");
}

QString trimmedKeepingNewlines(const QString& text) {
    qsizetype begin = 0, end = text.size();
    const auto trimmable = [](QChar c) { return c.isSpace() && c != u'\n' && c != u'\r'; };
    while (begin < end && trimmable(text[begin])) ++begin;
    while (end > begin && trimmable(text[end - 1])) --end;
    return text.mid(begin, end - begin);
}

struct IndexEntry {
    QString form;
    qsizetype length = 0; // in characters
    const Phrase* phrase = nullptr;
};

// Forms by their first character, longest first; a form listed twice belongs to the later row.
using Index = QHash<QString, std::vector<IndexEntry>>;

Index buildIndex(const std::vector<Phrase>& base, const std::vector<Phrase>& extra) {
    QHash<QString, const Phrase*> owners;
    QStringList order;
    for (const auto* table : {&base, &extra})
        for (const Phrase& phrase : *table)
            for (const QStringList* forms : {&phrase.ja, &phrase.zhHans, &phrase.zhHant})
                for (const QString& form : *forms) {
                    const QString normal = form.normalized(QString::NormalizationForm_KC);
                    if (normal.isEmpty()) continue;
                    if (!owners.contains(normal)) order << normal;
                    owners[normal] = &phrase;
                }
    Index index;
    for (const QString& form : order) {
        const QStringList characters = graphemes(form);
        index[characters.first()].push_back({form, characters.size(), owners.value(form)});
    }
    for (auto& list : index)
        std::sort(list.begin(), list.end(), [](const IndexEntry& a, const IndexEntry& b) {
            return a.length != b.length ? a.length > b.length : a.form < b.form;
        });
    return index;
}

const Index& studioIndex() {
    static const Index index = buildIndex(NiloPhrasebook::basePhrases(), NiloPhrasebook::studioPhrases());
    return index;
}

const Index& shotIndex() {
    static const Index index = buildIndex(NiloPhrasebook::basePhrases(), NiloPhrasebook::shotPhrases());
    return index;
}

const Phrase& clauseBreak() {
    static const Phrase phrase{QString(), Kind::hard, QString(), {}, {}, {}};
    return phrase;
}

// と or って right after a quote marks what the quote is (「ようこそ」とラベル: a label saying it),
// not a list; it contributes nothing. Between two quotes it still means "and".
const Phrase& quotative() {
    static const Phrase phrase{QString(), Kind::drop, QString(), {}, {}, {}};
    return phrase;
}

// One unit of a segmented request.
struct Item {
    enum class Type { phrase, ascii, literal, raw };
    Type type = Type::raw;
    const Phrase* phrase = nullptr;
    QString text;    // the matched characters, the ASCII run, the quote or the character
    QString display; // a literal's display form

    QString source() const { return type == Type::literal ? display : text; }
    bool isPhrase(Kind kind) const { return type == Type::phrase && phrase->kind == kind; }
    bool isAnd() const { return type == Type::ascii && text == QStringLiteral("and"); }
};

using Clause = std::vector<Item>;

const IndexEntry* longestMatch(qsizetype at, const QStringList& characters, const std::vector<qsizetype>& offsets,
                               const QString& text, const Index& index) {
    const auto found = index.constFind(characters[at]);
    if (found == index.constEnd()) return nullptr;
    for (const IndexEntry& entry : *found) {
        if (at + entry.length > characters.size()) continue;
        const qsizetype from = offsets[at], to = offsets[at + entry.length];
        if (QStringView(text).mid(from, to - from) == entry.form) return &entry;
    }
    return nullptr;
}

std::vector<Item> items(const QString& text, const Index& index, const QStringList& quotes) {
    static const QStringList breaks = {",", "、", "，", "。", ";", "；", "!", "！", "?", "？", "\n", "\r\n", "\r", "・"};
    static const QString runStops = QStringLiteral(",;!?\"");
    const QStringList characters = graphemes(text);
    std::vector<qsizetype> offsets{0};
    for (const QString& character : characters) offsets.push_back(offsets.back() + character.size());

    std::vector<Item> result;
    qsizetype at = 0;
    while (at < characters.size()) {
        const QString& character = characters[at];
        if (character == placeholderOpen) {
            const qsizetype close = characters.indexOf(QString(placeholderClose), at + 1);
            if (close > at + 1 && close - at - 1 <= 6) {
                bool ok = false;
                const int number = characters.mid(at + 1, close - at - 1).join(QString()).toInt(&ok);
                if (ok && number >= 0 && number < quotes.size()) {
                    result.push_back({Item::Type::literal, nullptr, quotes[number],
                                      QStringLiteral("「") + quotes[number] + QStringLiteral("」")});
                    at = close + 1;
                    continue;
                }
            }
        }
        const bool afterQuote = !result.empty() && result.back().type == Item::Type::literal;
        if (afterQuote && character == QStringLiteral("っ") && at + 1 < characters.size() &&
            characters[at + 1] == QStringLiteral("て")) {
            result.push_back({Item::Type::phrase, &quotative(), QStringLiteral("って"), {}});
            at += 2;
            continue;
        }
        if (const IndexEntry* entry = longestMatch(at, characters, offsets, text, index)) {
            qsizetype next = at + entry->length;
            while (next < characters.size() && characters[next].trimmed().isEmpty())
                ++next;
            const bool betweenQuotes = next < characters.size() && characters[next] == placeholderOpen;
            const bool quotes = afterQuote && !betweenQuotes && entry->form == QStringLiteral("と");
            result.push_back({Item::Type::phrase, quotes ? &quotative() : entry->phrase, entry->form, {}});
            at += entry->length;
            continue;
        }
        const QChar first = character[0];
        if (isAscii(character) && (first.isLetterOrNumber() || QStringLiteral(":.%-'").contains(first))) {
            qsizetype end = at;
            while (end < characters.size() && isAscii(characters[end]) && !runStops.contains(characters[end][0])) ++end;
            const qsizetype from = offsets[at], to = offsets[end];
            result.push_back({Item::Type::ascii, nullptr, trimmedKeepingNewlines(text.mid(from, to - from)), {}});
            at = end;
            continue;
        }
        if (breaks.contains(character)) result.push_back({Item::Type::phrase, &clauseBreak(), character, {}});
        else if (!character.trimmed().isEmpty()) result.push_back({Item::Type::raw, nullptr, character, {}});
        ++at;
    }
    return result;
}

bool namesSomething(const Clause& clause) {
    return std::any_of(clause.begin(), clause.end(),
                       [](const Item& item) { return item.isPhrase(Kind::intent) || item.isPhrase(Kind::target); });
}

std::vector<Clause> splitAt(const Clause& items, Kind kind) {
    std::vector<Clause> groups(1);
    for (const Item& item : items) {
        if (item.isPhrase(kind)) groups.emplace_back();
        else groups.back().push_back(item);
    }
    return groups;
}

std::vector<Clause> clauses(const std::vector<Item>& items) {
    std::vector<Clause> result;
    for (const Clause& group : splitAt(items, Kind::hard)) {
        std::vector<Clause> joined;
        for (const Clause& piece : splitAt(group, Kind::soft)) {
            if (joined.empty() || (namesSomething(joined.back()) && namesSomething(piece))) {
                joined.push_back(piece);
                continue;
            }
            Clause& last = joined.back();
            last.push_back({Item::Type::ascii, nullptr, QStringLiteral("and"), {}});
            last.insert(last.end(), piece.begin(), piece.end());
        }
        for (Clause& clause : joined)
            if (!clause.empty()) result.push_back(std::move(clause));
    }
    return result;
}

const QStringList& particles() {
    static const QStringList list = {"に", "へ", "を", "の", "で", "は", "が", "上", "到", "至", "在", "的", "处", "處", "给", "給", "对", "對", "为", "為"};
    return list;
}

bool isParticle(const Item& item) { return item.type == Item::Type::raw && particles().contains(item.text); }
bool isTime(const QString& text) { return NiloTime::seconds(text).has_value(); }

std::optional<QString> targetBefore(const Clause& clause, qsizetype i, bool needsParticle, bool allowsObjectParticle) {
    static const QStringList locative = {"に", "へ", "上", "处", "處"};
    qsizetype j = i - 1;
    if (j < 0) return std::nullopt;
    bool marker = false;
    while (j >= 0 && isParticle(clause[j])) {
        if (locative.contains(clause[j].text) || (allowsObjectParticle && clause[j].text == QStringLiteral("を"))) marker = true;
        --j;
    }
    if (j < 0) return std::nullopt;
    if (needsParticle && !marker) return std::nullopt;
    QStringList pieces;
    bool button = false;
    for (; j >= 0; --j) {
        const Item& item = clause[j];
        if (item.type == Item::Type::ascii) {
            if (item.isAnd() || isTime(item.text)) break;
            pieces.prepend(item.text);
        } else if (item.type == Item::Type::raw) {
            if (isParticle(item)) break;
            pieces.prepend(item.text);
        } else if (item.type == Item::Type::phrase && item.phrase->english == QStringLiteral("button")) {
            button = true;
        } else if (button && item.isPhrase(Kind::drop)) {
            pieces.prepend(item.text);
        } else {
            break;
        }
    }
    return NiloPhrasebook::targetText(pieces, button);
}

std::optional<QString> targetAfter(const Clause& clause, qsizetype i) {
    qsizetype j = i + 1;
    while (j < qsizetype(clause.size()) && isParticle(clause[j])) ++j;
    QStringList pieces;
    for (; j < qsizetype(clause.size()); ++j) {
        const Item& item = clause[j];
        if (item.type == Item::Type::ascii && !item.isAnd() && !isTime(item.text)) pieces << item.text;
        else if (item.type == Item::Type::raw && !isParticle(item)) pieces << item.text;
        else if (item.type == Item::Type::phrase)
            return NiloPhrasebook::targetText(pieces, item.phrase->english == QStringLiteral("button"));
        else break;
    }
    return NiloPhrasebook::targetText(pieces, false);
}

QString shortsFor(const QString& text) {
    const QString lower = text.toLower();
    return lower == QStringLiteral("short") || lower == QStringLiteral("a short") ? QStringLiteral("shorts") : text;
}

std::optional<QString> translate(const Clause& clause) {
    const bool hasEnglish = std::any_of(clause.begin(), clause.end(), [](const Item& item) {
        return item.type == Item::Type::phrase && !item.phrase->english.isEmpty();
    });
    if (!hasEnglish) {
        QStringList words;
        for (const Item& item : clause)
            if (item.type == Item::Type::ascii && !item.isAnd()) words << shortsFor(item.text);
        if (words.isEmpty()) return std::nullopt;
        return words.join(u' ');
    }

    std::optional<QString> name;
    const auto literal = std::find_if(clause.begin(), clause.end(), [](const Item& item) { return item.type == Item::Type::literal; });
    if (literal != clause.end()) name = literal->text;
    const auto target = std::find_if(clause.begin(), clause.end(), [](const Item& item) { return item.isPhrase(Kind::target); });
    if (!name && target != clause.end()) {
        const qsizetype at = target - clause.begin();
        const bool japanese = std::any_of(clause.begin(), clause.end(),
                                          [](const Item& item) { return NiloPhrasebook::hasKana(item.source()); });
        if (japanese) name = targetBefore(clause, at, true, target->phrase->payload != QStringLiteral("zoom on"));
        else {
            name = targetAfter(clause, at);
            if (!name) name = targetBefore(clause, at, false, false);
            // 保存按钮加箭头: the name stands before the verb that goes with the target.
            if (!name && at > 0 && clause[at - 1].isPhrase(Kind::verb))
                name = targetBefore(clause, at - 1, false, false);
        }
    }
    const bool cameraOrCursor = std::any_of(clause.begin(), clause.end(), [](const Item& item) {
        return item.type == Item::Type::phrase
               && (item.phrase->english == QStringLiteral("camera") || item.phrase->english == QStringLiteral("cursor"));
    });

    QStringList verbs, words;
    std::optional<QString> targetVerb;
    for (const Item& item : clause) {
        switch (item.type) {
        case Item::Type::phrase:
            switch (item.phrase->kind) {
            case Kind::hard:
            case Kind::soft:
            case Kind::drop: break;
            case Kind::verb: verbs << item.phrase->english; break;
            case Kind::intent:
            case Kind::word:
                if (!item.phrase->english.isEmpty()) words << item.phrase->english;
                break;
            case Kind::target:
                if (name && !targetVerb) targetVerb = item.phrase->payload;
                else if (cameraOrCursor && item.phrase->english == QStringLiteral("zoom")) words << QStringLiteral("bigger");
                else words << item.phrase->english;
                break;
            }
            break;
        case Item::Type::ascii: words << shortsFor(item.text); break;
        case Item::Type::literal:
            if (!(targetVerb && item.text == name)) words << QStringLiteral("“") + item.text + QStringLiteral("”");
            break;
        case Item::Type::raw: break;
        }
    }

    const bool aboutEdges = !words.isEmpty() && std::any_of(words.begin(), words.end(), [](const QString& word) {
        const QStringList pieces = word.split(u' ');
        return pieces.contains(QStringLiteral("start")) || pieces.contains(QStringLiteral("end")) || pieces.contains(QStringLiteral("slow"));
    });
    const bool timed = std::any_of(words.begin(), words.end(), [](const QString& word) {
        return isTime(word) || (!word.isEmpty() && word[0].isDigit());
    });
    if (aboutEdges && !timed)
        for (QString& verb : verbs)
            if (verb == QStringLiteral("cut") || verb == QStringLiteral("remove")) verb = QStringLiteral("trim");

    QStringList kept;
    for (const QString& entry : verbs + words)
        if (kept.isEmpty() || kept.last() != entry) kept << entry;
    QString text = kept.join(u' ');
    if (targetVerb && name) text += u' ' + *targetVerb + u' ' + *name;
    return trimmedKeepingNewlines(text);
}

// Quoted targets become placeholders so that the segmenter reads them whole.
QString extractQuotes(const QString& text, QStringList& quotes) {
    return replacingMatches(text, QStringLiteral("[「『“\"‘]([^」』”\"’]{1,60})[」』”\"’]"), [&quotes](const QStringList& groups) {
        quotes << groups.value(1);
        return QStringLiteral(" ") + placeholderOpen + QString::number(quotes.size() - 1) + placeholderClose + QStringLiteral(" ");
    });
}

} // namespace

bool NiloPhrasebook::hasCJK(const QString& text) {
    for (const char32_t scalar : text.toUcs4()) {
        if ((scalar >= 0x3000 && scalar <= 0x30FF) || (scalar >= 0x3400 && scalar <= 0x4DBF) || (scalar >= 0x4E00 && scalar <= 0x9FFF)
            || (scalar >= 0xF900 && scalar <= 0xFAFF) || (scalar >= 0xFF01 && scalar <= 0xFF60)
            || (scalar >= 0x20000 && scalar <= 0x2FA1F))
            return true;
    }
    return false;
}

bool NiloPhrasebook::hasKana(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x3040 && c.unicode() <= 0x30FF; });
}

std::optional<QString> NiloPhrasebook::language(const QString& request, const QString& fallback) {
    if (!hasCJK(request)) return std::nullopt;
    if (hasKana(request)) return QStringLiteral("ja");
    // Characters written by one of the two Chinese tables and never by the other (语 or 語).
    static const auto only = [] {
        QSet<QChar> simplified, traditional;
        for (const auto* table : {&basePhrases(), &studioPhrases(), &shotPhrases()})
            for (const Phrase& phrase : *table) {
                for (const QString& form : phrase.zhHans) for (const QChar c : form) simplified.insert(c);
                for (const QString& form : phrase.zhHant) for (const QChar c : form) traditional.insert(c);
            }
        return std::pair(simplified - traditional, traditional - simplified);
    }();
    const auto count = [&](const QSet<QChar>& set) {
        return std::count_if(request.begin(), request.end(), [&](QChar c) { return set.contains(c); });
    };
    const auto simplified = count(only.first), traditional = count(only.second);
    if (simplified == traditional) return fallback;
    return simplified > traditional ? QStringLiteral("zh-Hans") : QStringLiteral("zh-Hant");
}

QString NiloPhrasebook::rewriteTimes(const QString& text) {
    static const QString time = QStringLiteral(R"((\d{1,2}:\d{2}(?::\d{2})?(?:\.\d+)?|\d+(?:\.\d+)?(?: (?:seconds|minutes|min \d+ s))?))");
    using Groups = const QStringList&;
    const std::vector<std::pair<QString, std::function<QString(Groups)>>> passes = {
        {QStringLiteral(R"(第\s*(?=\d))"), [](Groups) { return QStringLiteral(" "); }},
        {QStringLiteral(R"((\d+(?:\.\d+)?)\s*分\s*(\d+(?:\.\d+)?)\s*秒)"),
         [](Groups g) { return u' ' + g.value(1) + QStringLiteral(" min ") + g.value(2) + QStringLiteral(" s "); }},
        {QStringLiteral(R"((\d+(?:\.\d+)?)\s*(?:秒間|秒钟|秒鐘|秒))"), [](Groups g) { return u' ' + g.value(1) + QStringLiteral(" seconds "); }},
        {QStringLiteral(R"((\d+(?:\.\d+)?)\s*(?:分間|分钟|分鐘))"), [](Groups g) { return u' ' + g.value(1) + QStringLiteral(" minutes "); }},
        {QStringLiteral(R"((?<![\d:])(\d+(?:\.\d+)?)\s*分(?![\d\p{Han}]))"), [](Groups g) { return u' ' + g.value(1) + QStringLiteral(" minutes "); }},
        {QStringLiteral(R"((\d+(?:\.\d+)?)\s*倍速?)"), [](Groups g) { return u' ' + g.value(1) + QStringLiteral("x "); }},
        {QStringLiteral(R"((?:二|两|兩)倍速?)"), [](Groups) { return QStringLiteral(" 2x "); }},
        {QStringLiteral(R"((?:半分の速度|半速|半速度|一半速度))"), [](Groups) { return QStringLiteral(" half speed "); }},
        {QStringLiteral(R"((?:从|從|自)?\s*)") + time + QStringLiteral(R"(\s*(?:から|〜|～|~|到|至|-|–|—)\s*)") + time
             + QStringLiteral(R"(\s*(?:まで|为止|為止)?)"),
         [](Groups g) { return QStringLiteral(" from ") + g.value(1) + QStringLiteral(" to ") + g.value(2) + u' '; }},
        {QStringLiteral(R"((?:从|從)\s*)") + time + QStringLiteral(R"(\s*(?:开始|開始|起)?)"),
         [](Groups g) { return QStringLiteral(" from ") + g.value(1) + u' '; }},
        {time + QStringLiteral(R"(\s*(?:から|以降|以后|以後|之后|之後|开始|開始))"),
         [](Groups g) { return QStringLiteral(" from ") + g.value(1) + u' '; }},
        {QStringLiteral(R"((?:最初の|冒頭の|最初|冒頭|頭の|はじめの|開始の|开头的?|開頭的?|开始的?|開始的?|前)\s*(?=\d))"),
         [](Groups) { return QStringLiteral(" first "); }},
        {QStringLiteral(R"((?:最後の|ラストの|終わりの|最後|ラスト|末尾の|末尾|最后的?|最後的?|结尾的?|結尾的?|后|後)\s*(?=\d))"),
         [](Groups) { return QStringLiteral(" last "); }},
    };
    QString result = text;
    for (const auto& [pattern, replacement] : passes) result = replacingMatches(result, pattern, replacement);
    return result;
}

QString NiloPhrasebook::rewriteCatalogueNames(const QString& text) {
    const NiloL10n::Translator translator = NiloL10n::translator();
    if (!translator) return text;
    std::vector<std::pair<QString, QString>> pairs;
    for (const Wallpaper& wallpaper : Wallpaper::all()) {
        const auto answer = translator(NiloTerm{NiloTerm::Kind::wallpaper, wallpaper.id});
        if (answer && *answer != wallpaper.name && hasCJK(*answer)) pairs.emplace_back(*answer, wallpaper.name);
    }
    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const auto& a, const auto& b) { return graphemes(a.first).size() > graphemes(b.first).size(); });
    QString result = text;
    for (const auto& [local, english] : pairs)
        if (result.contains(local)) result.replace(local, u' ' + english + u' ');
    return result;
}

std::optional<QString> NiloPhrasebook::targetText(const QStringList& pieces, bool button) {
    QString text;
    for (const QString& piece : pieces) {
        if (piece.isEmpty()) continue;
        if (!text.isEmpty() && text.back().unicode() < 0x80 && !text.back().isSpace() && piece.front().unicode() < 0x80) text += u' ';
        text += piece;
    }
    text = trimmedKeepingNewlines(text);
    if (text.isEmpty()) return std::nullopt;
    const QStringList characters = graphemes(text);
    if (characters.size() == 1 && !isAscii(characters.first())) return std::nullopt;
    const QString lower = text.toLower();
    if (lower == QStringLiteral("3d") || lower == QStringLiteral("3-d")) return std::nullopt;
    for (const auto& entry : kEnumTexts<AspectRatio>)
        if (text == QLatin1StringView(entry.text)) return std::nullopt;
    return button ? text + QStringLiteral(" button") : text;
}

std::optional<std::vector<NiloPhrasebook::Part>> NiloPhrasebook::parts(const QString& request, bool forShots) {
    if (!hasCJK(request)) return std::nullopt;
    QStringList quotes;
    QString prepared = extractQuotes(request.normalized(QString::NormalizationForm_KC), quotes);
    prepared = rewriteCatalogueNames(rewriteTimes(prepared));

    std::vector<Part> result;
    for (const Clause& clause : clauses(items(prepared, forShots ? shotIndex() : studioIndex(), quotes))) {
        QString source;
        for (const Item& item : clause) source += item.source();
        source = source.trimmed();
        const bool onlyFiller = std::all_of(clause.begin(), clause.end(), [](const Item& item) { return item.isPhrase(Kind::drop); });
        if (source.isEmpty() || onlyFiller) continue;
        result.push_back({translate(clause).value_or(source), source});
    }
    return result;
}

QString NiloPhrasebook::english(const QString& request, bool forShots) {
    const auto found = parts(request, forShots);
    if (!found) return request;
    QStringList texts;
    for (const Part& part : *found) texts << part.english;
    return texts.join(QStringLiteral(" and "));
}

bool NiloPhrasebook::isUndo(const QString& request) {
    static const QStringList polite = {"してください", "ください", "下さい", "お願いします", "お願い", "请", "請", "帮我", "幫我", "一下", "吧", "をして", "して"};
    static const QStringList undo = {"元に戻", "元に戻す", "元に戻して", "取り消", "取り消す", "取り消し", "アンドゥ", "戻", "戻す",
                                     "撤销", "撤銷", "还原", "還原", "复原", "復原", "撤回", "恢复", "恢復"};
    if (!hasCJK(request)) return false;
    QString text = request.normalized(QString::NormalizationForm_KC);
    text.remove(u' ');
    text = replacingMatches(text, QStringLiteral("[、，,。.！!？?〜~]"), [](const QStringList&) { return QString(); });
    for (const QString& word : polite) text.remove(word);
    return undo.contains(text);
}

} // namespace vistrel

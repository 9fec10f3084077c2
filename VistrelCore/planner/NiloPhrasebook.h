#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace vistrel {

// Rewrites requests typed in Japanese or Chinese into English request parts for the rule
// planners: times are turned into English forms, the request is segmented into the longest known
// phrases, cut into clauses, and each clause is put into English word order. Pure tables, no
// translation service; safe on any thread.
namespace NiloPhrasebook {

// The role of a phrase in a clause.
enum class Kind {
    target, // a verb that acts on a named thing; `payload` is written before the name
    verb,   // an action word, written first
    intent, // a subject word that can stand as a request of its own
    word,   // any other content word
    hard,   // a clause break
    soft,   // a list connector: breaks only between two intents or targets
    drop,   // politeness or filler
};

struct Phrase {
    QString english;
    Kind kind = Kind::word;
    QString payload; // for `target` rows
    QStringList ja;
    QStringList zhHans;
    QStringList zhHant;
};

// One English request part and the stretch of the prepared request it was made from.
struct Part {
    QString english;
    QString original;
    bool operator==(const Part&) const = default;
};

const std::vector<Phrase>& basePhrases();
const std::vector<Phrase>& studioPhrases();
const std::vector<Phrase>& shotPhrases();

// Any character of the CJK punctuation, kana, ideograph or full-width ranges.
bool hasCJK(const QString& text);
// Any hiragana or katakana.
bool hasKana(const QString& text);
// The language a request is written in: "ja" with kana; "zh-Hant" or "zh-Hans" for Chinese, by
// the characters only one of the two writes in the phrase tables (`fallback` when none tells);
// none without Japanese or Chinese.
std::optional<QString> language(const QString& request, const QString& fallback = QStringLiteral("zh-Hans"));

// None when the request has no Japanese or Chinese character, else the parts in order.
std::optional<std::vector<Part>> parts(const QString& request, bool forShots);
// The parts' English joined with " and ", or the request unchanged.
QString english(const QString& request, bool forShots);
// Whether a Japanese or Chinese request only asks to undo.
bool isUndo(const QString& request);

// Japanese and Chinese times, speeds and ranges written as the English forms NiloTime reads.
QString rewriteTimes(const QString& text);
// Wallpaper names typed in the assistant's language replaced by their English names.
QString rewriteCatalogueNames(const QString& text);
// The pieces of a target name joined, or none when they name nothing usable.
std::optional<QString> targetText(const QStringList& pieces, bool button);

} // namespace NiloPhrasebook

} // namespace vistrel

#pragma once

#include "VistrelCore/organize/OrganizeInput.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

// Fixed rules, without a language model, that give an item automatic tags, a suggested title and
// a short summary from what was seen and heard in it. English words only. Pure functions, safe
// on any thread.
namespace vistrel::OrganizeHeuristics {

struct Topic {
    QString tag;
    QStringList keywords; // lower case; none for the tags other rules set
};
// The fourteen topics in the order they are scored.
const std::vector<Topic>& topicKeywords();
// Image-classification identifier (lower case) -> tag.
const std::vector<std::pair<QString, QString>>& labelTopics();
// A tag of the topic table or the label table (app names never are).
bool isContentTopic(const QString& tag);

// At most `limit` tags: the best four scored topics, then up to two app names.
QStringList tags(const OrganizeInput& input, int limit);
std::optional<QString> title(const OrganizeInput& input, const QStringList& tags);
std::optional<QString> summary(const OrganizeInput& input, const QStringList& tags,
                               const std::optional<QString>& suggestedTitle);

// The most prominent line: tall, near the top, short and free of personal data.
std::optional<QString> headline(const std::vector<OrganizeTextLine>& lines);
bool isHeadlineCandidate(const OrganizeTextLine& line);
// "File" with "Edit" or "View" among the words.
bool isMenuBarLine(const QString& text);
// `keyword` as a whole word of `text` (no letter on either side); one starting with "/" matches anywhere.
bool containsWord(const QString& keyword, const QString& text);
bool looksLikeCode(const QString& text);
// Up to three short, readable lines (tallest first), without the headline or personal data.
QStringList readableLines(const std::vector<OrganizeTextLine>& lines, const std::optional<QString>& headline);
// The transcript's first sentence (cut at 90 characters with "…").
std::optional<QString> transcriptOpening(const std::optional<QString>& transcript);
// Its first seven words, capitalised, at most 50 characters.
std::optional<QString> transcriptPhrase(const std::optional<QString>& transcript);
// "An" before a vowel sound we can tell from the spelling ("8-", "11-", "18-" too), else "A".
QString article(const QString& word);
// "8-second", "2-minute".
QString durationText(double seconds);
// "a", "a and b", "a, b and c".
QString joinedList(const QStringList& items);

} // namespace vistrel::OrganizeHeuristics

#include "VistrelCore/project/Transcript.h"

#include <QJsonArray>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace vistrel {

std::optional<Transcript::Word> Transcript::Word::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject object = value.toObject();
    Word word;
    word.id = decodeIdOrNew(object, u"id");
    word.text = decodeString(object, u"text");
    word.start = clampSeconds(decodeDouble(object, u"start", 0));
    const auto end = decodeFiniteIfPresent(object, u"end");
    word.end = end ? std::max(clampSeconds(*end), word.start) : word.start;
    word.confidence = decodeClampedDouble(object, u"confidence", 1, 0, 1);
    word.deleted = decodeBool(object, u"deleted", false);
    word.isFiller = decodeBool(object, u"isFiller", false);
    return word;
}

QJsonObject Transcript::Word::toJson() const {
    return {
        {QStringLiteral("id"), uuidText(id)},
        {QStringLiteral("text"), text},
        {QStringLiteral("start"), start},
        {QStringLiteral("end"), end},
        {QStringLiteral("confidence"), confidence},
        {QStringLiteral("deleted"), deleted},
        {QStringLiteral("isFiller"), isFiller},
    };
}

QString Transcript::joinedText(const std::vector<Word>& words) {
    QStringList kept;
    for (const Word& word : words)
        if (!word.deleted) kept.append(word.text);
    return kept.join(QLatin1Char(' '));
}

std::vector<Transcript::Word> Transcript::sortedByStart(std::vector<Word> words) {
    // NaN must not reach the comparison as it is: it would break the sort's ordering contract.
    std::stable_sort(words.begin(), words.end(), [](const Word& a, const Word& b) {
        if (std::isnan(a.start)) return false;
        if (std::isnan(b.start)) return true;
        return a.start < b.start;
    });
    return words;
}

std::optional<Transcript> Transcript::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject object = value.toObject();
    Transcript transcript;
    transcript.language = decodeString(object, u"language");
    transcript.words = decodeElements<Word>(object, u"words");
    transcript.engine = decodeString(object, u"engine");
    return transcript;
}

QJsonObject Transcript::toJson() const {
    return {
        {QStringLiteral("language"), language},
        {QStringLiteral("words"), encodeElements(words)},
        {QStringLiteral("engine"), engine},
    };
}

} // namespace vistrel

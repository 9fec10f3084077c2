#include "VistrelCore/project/VoiceoverScript.h"

#include "VistrelCore/engine/TranscriptEditor.h"
#include "VistrelCore/project/TimeRange.h"

#include <QStringList>

#include <algorithm>

namespace vistrel {

namespace {

constexpr double kLineBreakPause = 1.2;

bool endsSentence(const QString& text) {
    return text.endsWith(QLatin1Char('.')) || text.endsWith(QLatin1Char('?')) || text.endsWith(QLatin1Char('!'));
}

} // namespace

VoiceoverScript::VoiceoverScript(const Transcript& transcript) {
    std::vector<Transcript::Word> pending;
    const auto closeLine = [&] {
        if (pending.empty()) return;
        QStringList texts;
        for (const auto& word : pending) texts.append(word.text);
        lines.emplace_back(pending.front().start, pending.back().end, texts.join(QLatin1Char(' ')));
        pending.clear();
    };
    for (const auto& word : Transcript::sortedByStart(transcript.words)) {
        if (word.deleted || word.isFiller || TranscriptEditor::isFillerText(word.text)) continue;
        if (!pending.empty() && word.start - pending.back().end > kLineBreakPause) closeLine();
        pending.push_back(word);
        if (endsSentence(word.text)) closeLine();
    }
    closeLine();

    language = transcript.language;
    language.replace(QLatin1Char('_'), QLatin1Char('-'));
    if (language.isEmpty()) language = QStringLiteral("en-US");
}

std::optional<VoiceoverScript::Line> VoiceoverScript::Line::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject object = value.toObject();
    Line line;
    line.id = decodeIdOrNew(object, u"id");
    line.start = clampSeconds(decodeDouble(object, u"start", 0));
    const auto end = decodeFiniteIfPresent(object, u"end");
    line.end = end ? std::max(clampSeconds(*end), line.start) : line.start;
    line.text = decodeString(object, u"text");
    return line;
}

QJsonObject VoiceoverScript::Line::toJson() const {
    return {
        {QStringLiteral("id"), uuidText(id)},
        {QStringLiteral("start"), start},
        {QStringLiteral("end"), end},
        {QStringLiteral("text"), text},
    };
}

std::optional<VoiceoverScript> VoiceoverScript::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject object = value.toObject();
    VoiceoverScript script;
    script.lines = decodeElements<Line>(object, u"lines");
    script.voiceID = decodeOptionalString(object, u"voiceID");
    script.language = decodeString(object, u"language", script.language);
    script.speed = decodeClampedDouble(object, u"speed", script.speed, 0.5, 2);
    return script;
}

QJsonObject VoiceoverScript::toJson() const {
    QJsonObject object{
        {QStringLiteral("lines"), encodeElements(lines)},
        {QStringLiteral("language"), language},
        {QStringLiteral("speed"), speed},
    };
    if (voiceID) object.insert(QStringLiteral("voiceID"), *voiceID);
    return object;
}

} // namespace vistrel

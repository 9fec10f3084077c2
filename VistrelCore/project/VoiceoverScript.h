#pragma once

#include "VistrelCore/project/Transcript.h"
#include "VistrelCore/support/TolerantDecoding.h"

#include <QHashFunctions>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QUuid>

#include <optional>
#include <vector>

namespace vistrel {

// The lines a generated voice speaks over the video, timed on the transcript's clock.
struct VoiceoverScript {
    struct Line {
        QUuid id = newId();
        double start = 0;
        double end = 0;
        QString text;

        Line() = default;
        Line(double start, double end, QString text) : start(start), end(end), text(std::move(text)) {}

        bool operator==(const Line&) const = default;

        // Times clamp to 0...10,000,000 s; a missing or early end takes the start.
        static std::optional<Line> fromJson(const QJsonValue& value);
        QJsonObject toJson() const;
    };

    std::vector<Line> lines;
    std::optional<QString> voiceID;
    QString language = QStringLiteral("en-US");
    double speed = 1.0; // speaking rate factor, 0.5...2

    VoiceoverScript() = default;
    VoiceoverScript(std::vector<Line> lines, std::optional<QString> voiceID, QString language)
        : lines(std::move(lines)), voiceID(std::move(voiceID)), language(std::move(language)) {}
    // One line per sentence of the words that are kept, skipping deleted words and fillers; a
    // pause of more than 1.2 s also starts a new line.
    explicit VoiceoverScript(const Transcript& transcript);

    bool operator==(const VoiceoverScript&) const = default;

    // Any object reads; fails only for a non-object.
    static std::optional<VoiceoverScript> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
};

inline size_t qHash(const VoiceoverScript::Line& l, size_t seed = 0) {
    return qHashMulti(seed, l.id, l.start + 0.0, l.end + 0.0, l.text);
}

inline size_t qHash(const VoiceoverScript& s, size_t seed = 0) {
    return qHashMulti(seed, qHashRange(s.lines.begin(), s.lines.end()), s.voiceID.has_value(),
                      s.voiceID.value_or(QString()), s.language, s.speed + 0.0);
}

} // namespace vistrel

#pragma once

#include "VistrelCore/project/TimeRange.h"
#include "VistrelCore/support/TolerantDecoding.h"

#include <QHashFunctions>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QUuid>

#include <optional>
#include <vector>

namespace vistrel {

// The word-level text of a recording's narration, timed in source (recording) seconds.
// Words are never removed by editing: they are marked `deleted` and become cuts.
struct Transcript {
    struct Word {
        QUuid id = newId();
        QString text;
        double start = 0;
        double end = 0;
        double confidence = 1;
        bool deleted = false;
        bool isFiller = false;

        Word() = default;
        Word(QString text, double start, double end, double confidence = 1)
            : text(std::move(text)), start(start), end(end), confidence(confidence) {}

        // From `start` to the larger of `start` and `end`.
        TimeRange range() const { return TimeRange(start, end); }

        bool operator==(const Word&) const = default;

        // Times clamp to 0...TimeRange::kMaxSeconds, a missing or early end takes the start,
        // confidence clamps to 0...1. Fails only when `value` is not an object.
        static std::optional<Word> fromJson(const QJsonValue& value);
        QJsonObject toJson() const;
    };

    QString language;          // locale identifier such as "en-US"
    std::vector<Word> words;   // in recognition order, never reordered here
    QString engine;            // the speech engine that produced the words

    // The words that are not deleted, in list order, joined by single spaces.
    static QString joinedText(const std::vector<Word>& words);
    QString text() const { return joinedText(words); }

    // A copy of `words` in start order; equal starts keep their list order and a start that is
    // not a number goes last.
    static std::vector<Word> sortedByStart(std::vector<Word> words);

    bool operator==(const Transcript&) const = default;

    // Fails only when `value` is not an object; unreadable words are skipped.
    static std::optional<Transcript> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
};

inline size_t qHash(const Transcript::Word& w, size_t seed = 0) {
    return qHashMulti(seed, w.id, w.text, w.start + 0.0, w.end + 0.0, w.confidence + 0.0, w.deleted, w.isFiller);
}

inline size_t qHash(const Transcript& t, size_t seed = 0) {
    return qHashMulti(seed, t.language, qHashRange(t.words.begin(), t.words.end()), t.engine);
}

} // namespace vistrel

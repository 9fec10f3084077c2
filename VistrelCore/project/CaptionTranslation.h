#pragma once

#include <QHashFunctions>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>
#include <vector>

namespace vistrel {

// The caption texts of a project translated into one language, timed in source seconds.
struct CaptionTranslation {
    struct Line {
        double start = 0;
        double end = 0;
        QString text;

        bool operator==(const Line&) const = default;

        // Times clamp to 0...10,000,000 s; a missing or early end takes the start.
        static std::optional<Line> fromJson(const QJsonValue& value);
        QJsonObject toJson() const;
    };

    QString language; // the language code chosen for the translation
    std::vector<Line> lines;

    bool operator==(const CaptionTranslation&) const = default;

    // Fails when `value` is not an object or has no text `language`; bad lines are skipped.
    static std::optional<CaptionTranslation> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
};

inline size_t qHash(const CaptionTranslation::Line& l, size_t seed = 0) {
    return qHashMulti(seed, l.start + 0.0, l.end + 0.0, l.text);
}

inline size_t qHash(const CaptionTranslation& t, size_t seed = 0) {
    return qHashMulti(seed, t.language, qHashRange(t.lines.begin(), t.lines.end()));
}

} // namespace vistrel

#pragma once

#include "VistrelCore/support/TolerantDecoding.h"

#include <QHashFunctions>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QUuid>

#include <optional>
#include <utility>

namespace vistrel {

// A chapter mark of the video, at a source time.
struct Chapter {
    QUuid id = newId();
    double start = 0;
    QString title;
    // Only false is ever stored: it keeps this chapter out of chapter cards.
    std::optional<bool> card;

    Chapter() = default;
    Chapter(double start, QString title) : start(start), title(std::move(title)) {}

    bool operator==(const Chapter&) const = default;

    // Any object reads as a chapter; fails only when `value` is not an object.
    static std::optional<Chapter> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
};

inline size_t qHash(const Chapter& c, size_t seed = 0) {
    return qHashMulti(seed, c.id, c.start + 0.0, c.title, c.card.has_value(), c.card.value_or(false));
}

} // namespace vistrel

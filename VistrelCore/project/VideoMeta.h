#pragma once

#include "VistrelCore/project/Chapter.h"

#include <QHashFunctions>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>
#include <vector>

namespace vistrel {

// The publishing text of the video: title, description and chapters.
struct VideoMeta {
    QString title;
    QString description;
    std::vector<Chapter> chapters; // in the order of the file

    bool operator==(const VideoMeta&) const = default;

    // Any object reads; unreadable chapters are skipped. Fails only for a non-object.
    static std::optional<VideoMeta> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
};

inline size_t qHash(const VideoMeta& m, size_t seed = 0) {
    return qHashMulti(seed, m.title, m.description, qHashRange(m.chapters.begin(), m.chapters.end()));
}

} // namespace vistrel

#pragma once

#include <QHashFunctions>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace vistrel {

// Names of a project's media files inside its package. Names come from the document, so a name
// that is not a single path component reads as absent (or as the default for the two required
// files): nothing a document says can point outside its package.
struct MediaFiles {
    QString screen = QStringLiteral("screen.mov");
    std::optional<QString> camera;
    std::optional<QString> microphone;
    std::optional<QString> microphoneEnhanced;
    std::optional<QString> music;
    QString inputLog = QStringLiteral("input.json");
    std::optional<QString> voiceover;
    std::optional<bool> enhancePending;

    bool operator==(const MediaFiles&) const = default;

    static std::optional<MediaFiles> fromJson(const QJsonValue& value);
    // "screen" and "inputLog" always, the others when present.
    QJsonObject toJson() const;
};

size_t qHash(const MediaFiles& media, size_t seed = 0);

} // namespace vistrel

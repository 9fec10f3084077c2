#pragma once

#include <QJsonObject>
#include <QString>
#include <QUuid>

#include <optional>

namespace vistrel {

// The recording a shot was taken from, and the moment.
struct ShotSource {
    QUuid projectID;
    std::optional<QString> projectName;
    std::optional<QString> projectPath; // the package path when the shot was taken
    double time = 0;                    // seconds of the recording
    bool withLook = false;              // taken with the video's look rather than the bare screen
    QJsonObject unknownKeys;

    // The project's package: the stored path when a folder is there, else the package in
    // `projectsRoot` whose folder name is the project name.
    std::optional<QString> projectURL(const QString& projectsRoot) const;
    // "m:ss", or "h:mm:ss" from an hour on; a time that is negative or not finite reads "0:00".
    QString timeText() const;

    bool operator==(const ShotSource&) const = default;

    static std::optional<ShotSource> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
};

} // namespace vistrel

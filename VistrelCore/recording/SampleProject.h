#pragma once

// The built-in sample project: an ordinary package in the projects folder whose screen file is
// the synthetic sample recording, with everything a real take would leave behind made to match
// it (input log, narration, zooms, guide, title, description, chapters). Only one is made:
// asking again finds it by its title.
//
// Every operation runs on the caller's thread and touches the disk; the video is written
// through the function the caller passes (the rendering layer draws and encodes it).

#include "VistrelCore/inputs/InputLog.h"
#include "VistrelCore/library/RecordingPreset.h"
#include "VistrelCore/project/Project.h"
#include "VistrelCore/project/ProjectPackage.h"

#include <QSet>
#include <QString>

#include <functional>
#include <optional>

namespace vistrel::SampleProject {

inline const QString title = QStringLiteral("Welcome to Vistrel (sample)");
inline const QString tag = QStringLiteral("Sample");
inline const QString videoTitle = QStringLiteral("Create a project in Parq");
inline const QString description =
    QStringLiteral("A sample recording. Ask Nilo, click the video to edit it, drag a zoom on the timeline, "
                   "open the Guide, or export.");

// Names the sample had in earlier versions; a project under one of them is the sample too.
const QSet<QString>& legacyTitles();

// Writes the sample video at the path given; throws on failure.
using VideoWriter = std::function<void(const QString& path)>;

// The sample's input log and project, with `preset`'s look, zoom and caption settings.
struct Contents {
    InputLog log;
    Project project;
};
Contents build(const RecordingPreset& preset);

// The first package of `projectsFolder` (in the store's order) whose project is named like the
// sample; packages that cannot be read are skipped.
std::optional<ProjectPackage> find(const QString& projectsFolder);

// The existing sample, or a new one: a package named after the sample, filled with fill().
// Throws what creating or filling throws; a package that fails to fill is removed first.
ProjectPackage create(const QString& projectsFolder, const RecordingPreset& preset,
                      const VideoWriter& writeVideo);

// Writes the video as the package's screen file, then saves the input log and the project.
void fill(const ProjectPackage& package, const RecordingPreset& preset, const VideoWriter& writeVideo);

} // namespace vistrel::SampleProject

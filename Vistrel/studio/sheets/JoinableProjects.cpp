#include "Vistrel/studio/sheets/JoinableProjects.h"

#include "VistrelCore/project/ProjectPackage.h"
#include "VistrelCore/project/ProjectStore.h"

#include <QDir>
#include <QFileInfo>

namespace vistrel {
namespace {

// The folder's identity: one spelling for every path to it, links resolved.
QString identity(const QString& path) {
    const QFileInfo info(QDir::cleanPath(path));
    const QString real = info.canonicalFilePath();
    return real.isEmpty() ? info.absoluteFilePath() : real;
}

} // namespace

std::vector<JoinableProject> JoinableProject::list(const QString& folder, const QString& openPackage) {
    const QString open = identity(openPackage);
    std::vector<JoinableProject> result;
    for (const ProjectPackage& package : ProjectStore::listProjectsOrEmpty(folder)) {
        if (identity(package.url) == open) continue;
        try {
            // A newer format is not this program's to edit; a take still being recorded has no
            // finished screen file.
            const Project project = package.load();
            if (project.version > Project::currentFormatVersion || project.state == RecordingState::recording)
                continue;
            result.push_back({package.url, project.name, project.timeMap().outputDuration()});
        } catch (const std::exception&) {
            continue; // an unreadable package is left out
        }
    }
    return result;
}

std::vector<JoinableProject> JoinableProject::filtered(const std::vector<JoinableProject>& projects,
                                                       const QString& query) {
    if (query.isEmpty()) return projects;
    std::vector<JoinableProject> result;
    for (const JoinableProject& project : projects)
        if (project.name.contains(query, Qt::CaseInsensitive)) result.push_back(project);
    return result;
}

} // namespace vistrel

#include "Vistrel/library/GuideProjects.h"

#include "VistrelCore/project/ProjectStore.h"

#include <algorithm>
#include <exception>

namespace vistrel {

std::vector<GuideProject> GuideProjects::recent(const QString& projectsFolder) {
    std::vector<GuideProject> projects;
    for (const ProjectPackage& package : ProjectStore::listProjectsOrEmpty(projectsFolder)) {
        try {
            const Project project = package.load();
            projects.push_back({package.url, project.name, package.modifiedDate().value_or(project.createdAt)});
        } catch (const std::exception&) {
            // A project that does not load takes no steps.
        }
    }
    std::stable_sort(projects.begin(), projects.end(),
                     [](const GuideProject& a, const GuideProject& b) { return a.date > b.date; });
    return projects;
}

} // namespace vistrel

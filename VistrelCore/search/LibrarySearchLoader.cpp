#include "VistrelCore/search/LibrarySearchLoader.h"

#include "VistrelCore/organize/OrganizeStore.h"
#include "VistrelCore/project/ProjectStore.h"
#include "VistrelCore/shots/ShotStore.h"
#include "VistrelCore/support/TextUnits.h"

#include <exception>

namespace vistrel::LibrarySearchLoader {
namespace {

const QString kSeparator = QStringLiteral(" \u00B7 ");

} // namespace

SearchDocument documentForShot(const QString& packageFolder, const Shot& shot,
                               const std::optional<OrganizeInfo>& info) {
    SearchDocument document;
    document.id = SearchDocument::idFor(packageFolder);
    document.kind = SearchDocument::Kind::shot;
    document.title = shot.title;
    const QString window = shot.capture.windowTitle.value_or(QString());
    if (!window.isEmpty() && window != shot.title) document.title += kSeparator + window;
    document.tags = shot.tags;
    if (info) {
        document.autoTags = info->visibleAutoTags(shot.tags);
        document.appNames = info->appNames;
        document.summary = info->summary.value_or(QString());
        document.text = info->text.value_or(QString());
    }
    if (shot.capture.appName && !document.appNames.contains(*shot.capture.appName, Qt::CaseSensitive))
        document.appNames.prepend(*shot.capture.appName);
    document.date = shot.created;
    return document;
}

SearchDocument documentForProject(const QString& packageFolder, const Project& project,
                                  const std::optional<OrganizeInfo>& info) {
    SearchDocument document;
    document.id = SearchDocument::idFor(packageFolder);
    document.kind = SearchDocument::Kind::recording;
    const QString& videoTitle = project.meta.title;
    document.title = !videoTitle.isEmpty() && videoTitle != project.name
                         ? videoTitle + kSeparator + project.name
                         : project.name;
    document.tags = project.tags;
    if (info) {
        document.autoTags = info->visibleAutoTags(project.tags);
        document.appNames = info->appNames;
        document.text = info->text.value_or(QString());
    }
    // A record's summary wins even when empty: the organiser decided there was nothing to say.
    if (info && info->summary)
        document.summary = *info->summary;
    else
        document.summary = project.meta.description;
    if (project.transcript) {
        const QString spoken = Transcript::joinedText(project.transcript->words);
        document.spoken = spoken.size() > kSpokenLimit ? graphemePrefix(spoken, kSpokenLimit) : spoken;
    }
    document.date = project.createdAt;
    return document;
}

std::vector<SearchDocument> load(const QString& shotsFolder, const QString& projectsRoot) {
    std::vector<SearchDocument> documents;
    std::vector<ShotListing> shots;
    try {
        shots = ShotStore::list(shotsFolder);
    } catch (const std::exception&) {
        shots.clear();
    }
    for (const ShotListing& listing : shots) {
        if (listing.isDamaged()) continue;
        documents.push_back(
            documentForShot(listing.package.url, *listing.shot, OrganizeStore::read(listing.package.url)));
    }
    std::vector<ProjectPackage> projects;
    try {
        projects = ProjectStore::listProjects(projectsRoot);
    } catch (const std::exception&) {
        projects.clear();
    }
    for (const ProjectPackage& package : projects) {
        try {
            const Project project = package.load();
            documents.push_back(documentForProject(package.url, project, OrganizeStore::read(package.url)));
        } catch (const std::exception&) {
            // A project that doesn't read is left out of the search; the library shows it as damaged.
        }
    }
    return documents;
}

} // namespace vistrel::LibrarySearchLoader

#include "Vistrel/hub/LibraryListing.h"

#include "Vistrel/hub/LibraryCache.h"
#include "VistrelCore/project/ProjectStore.h"
#include "VistrelCore/support/DecodingError.h"
#include "VistrelCore/support/UserFacingError.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>

#include <algorithm>
#include <cerrno>

#include <sys/stat.h>

namespace vistrel {

LibraryListing LibraryListing::list(const QString& folder) {
    LibraryListing listing;
    QSet<QString> tags;
    for (const ProjectPackage& package : ProjectStore::listProjects(folder)) {
        try {
            Project project = LibraryCache::shared().project(package);
            for (const QString& tag : project.tags)
                tags.insert(tag);
            listing.items.push_back(
                std::make_shared<const LibraryItem>(LibraryItem{package, std::move(project), package.modifiedDate()}));
        } catch (const std::exception& error) {
            listing.broken.push_back({package, loadErrorText(error, package)});
        }
    }
    std::stable_sort(listing.items.begin(), listing.items.end(), [](const LibraryItemRef& a, const LibraryItemRef& b) {
        return a->project.createdAt > b->project.createdAt;
    });
    listing.tags = QStringList(tags.cbegin(), tags.cend());
    std::sort(listing.tags.begin(), listing.tags.end());
    return listing;
}

QString LibraryListing::loadErrorText(const std::exception& error, const ProjectPackage& package) {
    // A folder the user may not enter hides its files as well as a missing file would: only the
    // reason the file cannot be looked at tells the two apart.
    struct stat status {};
    if (::stat(QFile::encodeName(package.projectFile()).constData(), &status) != 0) {
        if (errno == EACCES)
            return QCoreApplication::translate("LibraryListing",
                                               "This project folder can't be read: you don't have permission to open it.");
        return QCoreApplication::translate("LibraryListing", "project.json is missing from this project folder.");
    }
    if (dynamic_cast<const DecodingError*>(&error))
        return QCoreApplication::translate("LibraryListing", "project.json is damaged and can't be read.");
    return describe(error);
}

} // namespace vistrel

#include "Vistrel/hub/LibraryCache.h"

#include <QFileInfo>

namespace vistrel {

LibraryCache& LibraryCache::shared() {
    static LibraryCache cache;
    return cache;
}

Project LibraryCache::project(const ProjectPackage& package) {
    const std::optional<QDateTime> date = package.modifiedDate();
    {
        std::lock_guard guard(lock_);
        const auto found = projects_.constFind(package.url);
        if (found != projects_.cend() && found->date == date) return found->project;
    }
    Project project = package.load();
    std::lock_guard guard(lock_);
    projects_.insert(package.url, CachedProject{date, project});
    return project;
}

qint64 LibraryCache::size(const QString& packagePath) {
    const QDateTime modified = QFileInfo(packagePath).lastModified();
    const std::optional<QDateTime> date = modified.isValid() ? std::optional(modified) : std::nullopt;
    {
        std::lock_guard guard(lock_);
        const auto found = sizes_.constFind(packagePath);
        if (found != sizes_.cend() && found->date == date) return found->bytes;
    }
    const qint64 bytes = ProjectPackage(packagePath).diskSize();
    std::lock_guard guard(lock_);
    sizes_.insert(packagePath, CachedSize{date, bytes});
    return bytes;
}

} // namespace vistrel

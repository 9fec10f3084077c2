#pragma once

#include "VistrelCore/project/Project.h"
#include "VistrelCore/project/ProjectPackage.h"

#include <QDateTime>
#include <QHash>
#include <QString>

#include <mutex>
#include <optional>

namespace vistrel {

// The decoded projects and measured package sizes of every package seen while the process runs,
// so a listing decodes only the "project.json" files that changed and measures only the folders
// that changed. Thread-safe: the lock guards the two tables only; decoding and measuring run
// outside it, so two callers may load one package at once and the later store wins.
class LibraryCache {
public:
    static LibraryCache& shared();

    // The package's project, decoded again only when the modification time of its "project.json"
    // differs from the one it was read at. Throws what ProjectPackage::load throws; a failure
    // leaves the cache as it was.
    Project project(const ProjectPackage& package);
    // Bytes the package takes on disk, measured again only when the folder's modification time
    // changed. A date that cannot be read counts as one unknown date, so such a size stays valid.
    qint64 size(const QString& packagePath);

private:
    struct CachedProject {
        std::optional<QDateTime> date;
        Project project;
    };
    struct CachedSize {
        std::optional<QDateTime> date;
        qint64 bytes = 0;
    };

    std::mutex lock_;
    QHash<QString, CachedProject> projects_;
    QHash<QString, CachedSize> sizes_;
};

} // namespace vistrel

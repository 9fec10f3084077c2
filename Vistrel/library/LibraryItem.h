#pragma once

#include "VistrelCore/project/Project.h"
#include "VistrelCore/project/ProjectPackage.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>

namespace vistrel {

// One readable project of the library: its package and the document as read when the folder
// was listed. Its identity is the package folder; a project saved again compares unequal (its
// card redraws) while keeping its place in lists.
struct LibraryItem {
    ProjectPackage package;
    Project project;
    // When "project.json" was written, to the millisecond: `modifiedAt` is stored to the second,
    // so two saves within one second differ only here.
    std::optional<QDateTime> savedAt = std::nullopt;

    const QString& id() const { return package.url; }
    // The one name the user reads and edits, in the Hub as in the Studio (Project::displayTitle).
    QString displayTitle() const { return project.displayTitle(); }

    bool operator==(const LibraryItem& other) const {
        return package.url == other.package.url && project.modifiedAt == other.project.modifiedAt &&
               savedAt == other.savedAt;
    }
};

// Items are shared, never copied: lists, filters and cards hold the same immutable record.
using LibraryItemRef = std::shared_ptr<const LibraryItem>;

// A package whose project cannot be read, with the reason as the user reads it.
struct BrokenLibraryItem {
    ProjectPackage package;
    QString error;

    const QString& id() const { return package.url; }
    bool operator==(const BrokenLibraryItem&) const = default;
};

} // namespace vistrel

#pragma once

#include "Vistrel/library/LibraryItem.h"

#include <QString>
#include <QStringList>

#include <exception>
#include <optional>
#include <vector>

namespace vistrel {

// One listing of a projects folder: the readable projects (newest creation first, equal dates
// in the folder's order, which is newest change first), the unreadable packages in the folder's
// order, and every tag the readable projects use (sorted, case-sensitive).
struct LibraryListing {
    std::vector<LibraryItemRef> items;
    std::vector<BrokenLibraryItem> broken;
    QStringList tags;

    // Lists `folder` through the shared LibraryCache. Throws the folder's listing error (a
    // missing folder the user chose); an unreadable package never stops it. Blocks: run it off
    // the user-interface thread.
    static LibraryListing list(const QString& folder);

    // What a broken card says about a package whose project failed to load with `error`.
    static QString loadErrorText(const std::exception& error, const ProjectPackage& package);
};

} // namespace vistrel

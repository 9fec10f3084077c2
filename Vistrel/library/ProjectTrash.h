#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

namespace vistrel {

// The trash as the desktop's file managers know it (the item under "files", its original place
// and deletion time in "info/<name>.trashinfo"): the user's own ($XDG_DATA_HOME/Trash) and each
// volume's ("$topdir/.Trash/$uid" and "$topdir/.Trash-$uid"), so a package moved there can be
// restored from the Hub or from the file manager. Synchronous file operations on the caller's
// thread; failures throw FileSystemError.
namespace ProjectTrash {

struct Entry {
    QString trashedPath;  // the item inside Trash/files
    QString infoPath;     // its .trashinfo file
    QString originalPath; // where it came from
    QDateTime deletedAt;
    // The project's title as its package holds it, else the package folder's name.
    QString title;

    bool operator==(const Entry&) const = default;
};

// Moves the file or folder into the user's trash and answers its entry. An item on another file
// system than the trash goes to that volume's own trash folder through Qt, and its entry then
// names that place.
Entry moveToTrash(const QString& path);

// The project and shot packages in the user's trash and in the trash of every mounted volume,
// most recently trashed first; an unreadable info file is skipped.
std::vector<Entry> trashedPackages();
// The same over the user's trash and the volumes mounted at `volumeRoots`.
std::vector<Entry> trashedPackages(const QStringList& volumeRoots);

// Puts the item back where it came from, under a free name when that place is taken now (the
// original folder is made when missing), and answers the path it now has.
QString restore(const Entry& entry);

} // namespace ProjectTrash
} // namespace vistrel

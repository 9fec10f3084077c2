#pragma once

// Packs folders into zip archives and unpacks them again. Project archives are ordinary zip
// files whose one top-level entry is the package folder.
//
// Failures are thrown: FileSystemError when a file cannot be read or written,
// VistrelError::invalidArchive when an archive cannot be read or is refused, a UserFacingError
// naming the library when the zip library is missing from this computer. Implementations
// keep no state between calls and are safe to call from any thread.

#include <QSet>
#include <QString>

#include <memory>

namespace vistrel {

class ArchiveTool {
public:
    virtual ~ArchiveTool() = default;

    // Writes a zip file at `archivePath` (replacing one that is there) that holds the folder at
    // `folderPath` under its own name, with everything in it but the items of its top level
    // named in `leftOut`. Others may write in the folder meanwhile: a file packs as it was when
    // it was listed, one gone by then is left out, and other writers' partial files are no part
    // of it.
    virtual void pack(const QString& folderPath, const QString& archivePath,
                      const QSet<QString>& leftOut = {}) const = 0;

    // Unpacks the zip file at `archivePath` into the existing folder `destinationPath`. An
    // archive is outside input: one that names a place outside the destination, holds links
    // or special files, or would unpack to more than a sane size is refused before anything is
    // written. A failure part-way leaves what was written so far for the caller to remove.
    virtual void unpack(const QString& archivePath, const QString& destinationPath) const = 0;
};

// The archive tool of the process: the one installed at start-up, else the zip library's.
std::shared_ptr<const ArchiveTool> archiveTool();

void installArchiveTool(std::shared_ptr<const ArchiveTool> tool);

} // namespace vistrel

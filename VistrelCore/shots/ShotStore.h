#pragma once

#include "VistrelCore/shots/Shot.h"
#include "VistrelCore/shots/ShotListing.h"
#include "VistrelCore/shots/ShotPackage.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// The shot packages of the Shots folder. Every operation goes to the disk on the caller's
// thread. Failures are thrown as ShotFileError (rules of reading and saving) or FileSystemError.
namespace vistrel::ShotStore {

// The projects root plus "Shots"; never created here.
QString folderURL();

// The title as the base of a file name made from the shot: cleaned as outside text, "/" as "-",
// ":" as ".", the other separators and controls of file names replaced, no leading dots or
// blanks, at most 150 bytes of UTF-8. Empty when nothing is left: callers name it "Shot".
QString fileTitle(const QString& title);

// "Shot <when>" in the interface's language; `when` is the moment written as a take's name
// writes it, with its seconds.
QString defaultTitle(const QString& when);

// Writes original.png and shot.json into a fresh temporary folder inside `folder` (made when
// missing) and moves it into place under a free name made from the shot's title. Nothing is
// left behind when a step fails.
ShotPackage create(const QByteArray& originalPNG, const Shot& shot, const QString& folder);

// The package's shot. Throws missingFile("shot.json") when it cannot be read, damaged when it
// does not decode, and missingFile("original.png") when the picture is gone.
Shot read(const ShotPackage& package);

// Writes the shot atomically and answers the bytes shot.json now holds. Identical bytes are
// not written again; otherwise the previous file is kept as shot.json.bak. Refuses a shot or a
// stored file of a newer format, a missing package and a stored file that does not decode
// (which is left as it is for the user to recover).
QByteArray save(const Shot& shot, const ShotPackage& package);

// Reads, changes and saves; answers the changed shot.
Shot modify(const ShotPackage& package, const std::function<void(Shot&)>& change);
// Stores the title trimmed of white space; a title that is nothing else leaves the shot as it is.
Shot rename(const ShotPackage& package, const QString& title);
// Stores each tag trimmed, without empty ones, keeping the first of equal tags.
Shot setTags(const ShotPackage& package, const QStringList& tags);

// A copy of the package with a fresh id, dated now, titled "<title> copy", its render cache
// left out.
ShotPackage duplicate(const ShotPackage& package);

// Removes render.png, .render-key and thumb.jpg.
void removeRenders(const ShotPackage& package);

// The packages of `folder` with their shots, newest folder first, ties by name; hidden items
// are skipped and a package that cannot be read is listed as damaged. `list` throws when the
// folder cannot be read (a missing folder holds nothing); `listings` never throws.
std::vector<ShotListing> list(const QString& folder);
std::vector<ShotListing> listings(const QString& folder);

} // namespace vistrel::ShotStore

#pragma once

// The one way a new version of a file is written beside it: into a hidden partial file of its
// own, named with a fresh random token, created exclusively and never through a symbolic link,
// then moved onto the file in one step. A fixed name there could be planted in advance, as a link
// to somewhere else that the writer would then fill; a random name created with O_EXCL and
// O_NOFOLLOW is always a new, empty, regular file of this process. Any thread.

#include <QString>

namespace vistrel::PartialFile {

// Lower-case hex digits in a token.
constexpr qsizetype kTokenLength = 12;

// The hidden partial file's name for a file name: "Demo.mp4" gives ".Demo.vistrel-partial.mp4",
// "Demo" gives ".Demo.vistrel-partial"; a token makes it ".Demo.vistrel-partial-<token>.mp4".
// Only the last extension moves to the end. Stays within the file system's 255 bytes.
QString name(const QString& fileName, const QString& token = {});

// Whether `entry` is a partial file's name for `fileName`: the name without a token, or one with
// a token of kTokenLength hex digits. Compared ignoring case.
bool isNameOf(const QString& entry, const QString& fileName);

// Whether `entry` is a partial file's name for any file name: a writer's file in flight, never
// a file of the folder's own.
bool isAnyPartialName(const QString& entry);

// A new, empty partial file beside `path` (absolute), made 0666 less the umask: its path and a
// descriptor open for writing, which the caller closes. Throws FileSystemError naming `path`.
struct Created {
    QString path;
    int descriptor = -1;
};
Created create(const QString& path);

// The same, closed: for writers that open the file by its path.
QString createBeside(const QString& path);

} // namespace vistrel::PartialFile

#pragma once

// The one way a new version of a file is written beside it: into a hidden partial file of its
// own, named with a fresh random token, created exclusively and never through a symbolic link,
// then moved onto the file in one step. A fixed name there could be planted in advance, as a link
// to somewhere else that the writer would then fill; a random name created with O_EXCL and
// O_NOFOLLOW is always a new, empty, regular file of this process. Any thread.

#include <QString>
#include <QStringList>

#include <utility>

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
// descriptor open for writing, which the caller closes. The descriptor holds a shared lock on the
// file (flock) for as long as it is open, which tells a live writer's file from one left by a
// writer that was killed. Throws FileSystemError naming `path`.
struct Created {
    QString path;
    int descriptor = -1;
};
Created create(const QString& path);

// The same, closed: for writers that open the file by its path.
QString createBeside(const QString& path);

// A descriptor holding the shared lock on a partial file, so a writer keeps it marked as live
// between closing what it wrote and moving it into place. Closed when the object goes.
class Hold {
public:
    Hold() = default;
    // Shares the lock of `descriptor` (PartialFile::create's), which may then be closed.
    explicit Hold(int descriptor);
    Hold(Hold&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    Hold& operator=(Hold&& other) noexcept;
    ~Hold();

private:
    int descriptor_ = -1;
};

// Removes the partial files of `fileNames` in `folder` that a killed writer left: one nobody
// holds a lock on, that is not a hard link another save is staging (one is only after this
// long) and, when empty, was made long enough ago that its writer had time to lock it. Another
// process's or thread's file in flight is never removed. Errors are ignored.
constexpr int kStagedLinkSeconds = 600;
void removeAbandoned(const QString& folder, const QStringList& fileNames);

} // namespace vistrel::PartialFile

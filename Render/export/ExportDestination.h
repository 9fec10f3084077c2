#pragma once

// Where an export writes. An export never writes its file directly: it claims the destination,
// renders into a hidden partial file of its own next to it, and commits, which moves the
// finished file into place in one step (replacing an older file there). On failure or
// cancellation it removes the partial file. The claim is registered process-wide and, across
// processes, is the partial file itself, held under an exclusive lock for the claim's life: two
// exports never write the same file at once. It is released last, in every case.

#include <QString>

#include <memory>

namespace vistrel::Exporter {

class Destination {
public:
    // Refuses a destination that is a folder, a link or another special item, or whose folder
    // does not exist, and one that another export holds, in this process or another; throws
    // ExportError then, having written and registered nothing. Throws FileSystemError when the
    // folder takes no new file. Removes partial files left over from earlier runs and creates
    // this export's own, empty.
    static std::unique_ptr<Destination> claim(const QString& path);

    // The hidden partial file's name for a destination's file name: "Demo.mp4" gives
    // ".Demo.vistrel-partial.mp4", "Demo" gives ".Demo.vistrel-partial"; a token makes it
    // ".Demo.vistrel-partial-<token>.mp4".
    static QString partialFileName(const QString& fileName, const QString& token = {});

    // Passes when nothing or a regular file is at `path`; a final link is not followed.
    // Throws ExportError::destinationIsFolder or destinationNotAFile.
    static void checkReplaceable(const QString& path);

    Destination(const Destination&) = delete;
    Destination& operator=(const Destination&) = delete;
    // Releases the claim.
    ~Destination();

    // The destination, absolute, with "." and ".." removed.
    const QString& path() const { return path_; }
    // The partial file, in the destination's folder.
    const QString& partial() const { return partial_; }
    // The registration key: the path with the folder's links resolved, lower-cased.
    const QString& key() const { return key_; }
    bool isReleased() const;

    // Moves the partial file onto the destination. Throws VistrelError::exportFailed when the
    // partial file is gone or still empty, ExportError when a folder or special item has appeared at the
    // destination, FileSystemError when the move fails; the partial file then stays for the
    // caller to remove, and the destination is untouched.
    void commit();

    // Deletes the partial file; never fails.
    void removePartial() noexcept;

    // Gives up the registration and the lock, removing the partial file unless it was
    // committed; later calls do nothing.
    void release() noexcept;

private:
    Destination(QString path, QString key);
    // Removes stale partial files of this destination and creates this export's own under an
    // exclusive lock; throws when a live export holds one.
    void claimAcrossProcesses();

    QString path_;
    QString partial_;
    QString key_;
    int partialLock_ = -1;  // descriptor holding the partial file's lock
    bool committed_ = false;
    bool released_ = false; // guarded by the registry's lock
};

} // namespace vistrel::Exporter

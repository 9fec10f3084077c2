#pragma once

#include <QString>

// The last steps of writing a sound file: a complete temporary file beside the target is moved
// onto it in one step, so a reader never sees a half-written target. Paths are absolute.
namespace vistrel::AudioFileInstall {

// A new, empty, hidden file beside `target` to write it in, made as PartialFile::createBeside
// makes one. Throws FileSystemError.
QString temporaryFor(const QString& target);

// Moves `temporary` onto `target`, replacing an existing file atomically. On failure the
// temporary file is removed and FileSystemError is thrown; the target is left as it was.
void install(const QString& temporary, const QString& target);

} // namespace vistrel::AudioFileInstall

#pragma once

#include "VistrelCore/project/ProjectPackage.h"

#include <QString>

#include <optional>

namespace vistrel::VideoImport {

// Makes a project of a movie that was not recorded here, in `projectsFolder`: a package named
// after the file (without its extension) holding a byte copy of the movie as "screen.<its
// extension>" ("screen.mov" without one), a project describing it ("Imported video", scale 1,
// the cursor hidden, the movie's length, its first video track's shown size and frame rate) and
// an empty input log. Any file FFmpeg reads will do. The package appears under its name only
// when it is complete; a failure leaves nothing behind and throws (MediaError for a file that is
// not a movie, FileSystemError for the disk). Blocks: run it off the user-interface thread.
ProjectPackage importVideo(const QString& moviePath, const QString& projectsFolder);

// The frame rate stored for a video track that declares `declared` frames a second: truncated to
// a whole number (29.97 gives 29), 30 when there is none or it is not a sensible number.
int frameRate(std::optional<double> declared);

} // namespace vistrel::VideoImport

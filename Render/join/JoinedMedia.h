#pragma once

// Writes the pieces of several recordings end to end into one file of the project package:
// a QuickTime movie for the screen and camera, an M4A file for the sound kinds. Video is copied
// without re-encoding when every piece allows it (see StreamCopyJoin.h); otherwise each piece is
// decoded and drawn upright, as large as fits and centred on black, into a new 60 fps movie.
// Gaps and the parts a source does not cover are black and silent.
//
// Every function runs on the calling thread and may be called from any thread; calls share
// nothing. A stop request ends a join with CancellationError. Whatever a failed join left at
// `destination` is the caller's to remove.

#include "Render/join/MediaJoinSegment.h"
#include "VistrelCore/project/Project.h"

#include <QSize>
#include <QString>

#include <optional>
#include <stop_token>
#include <vector>

namespace vistrel::MediaJoiner {

// The movie's frame when no size is given and no piece has a picture.
inline constexpr QSize kDefaultJoinSize{1280, 720};
// Re-encoded movies run at this rate, so every source rate up to it keeps its motion.
inline constexpr int kJoinFrameRate = 60;

// `size` absent takes the first picture's upright size. With `withAudio` the sources' first
// sound tracks go along; a movie whose sources have no sound has no audio track. Throws
// MediaError for a source that cannot be read, VistrelError::exportFailed when the movie cannot
// be written.
void joinVideo(const std::vector<Segment>& segments, bool withAudio, std::optional<QSize> size,
               const QString& destination, const Progress& progress = {}, std::stop_token stop = {});

// The first sound track of each source, re-encoded as AAC. Throws MediaError for a source that
// cannot be read and VistrelError::exportFailed("Couldn't join the recordings.") when the file
// cannot be written: an audio join never ends without its file.
void joinAudio(const std::vector<Segment>& segments, const QString& destination, std::stop_token stop = {});

// "joined-<n>" from a joined project's input log name "input-joined-<n>.json" (exact case);
// nothing for any other name.
std::optional<QString> joinTag(const Project& project);

} // namespace vistrel::MediaJoiner

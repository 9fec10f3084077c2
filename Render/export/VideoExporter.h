#pragma once

// Movie export: every output frame drawn by the compositor with the project's look, the sound
// of the audio mix, encoded as H.264 or HEVC with AAC into an MP4 or QuickTime file whose index
// sits at the front.

#include "Render/export/ExportProgress.h"
#include "Render/export/ExportResult.h"
#include "Render/export/ExportSettings.h"
#include "Render/media/MediaWriter.h"
#include "VistrelCore/project/Project.h"
#include "VistrelCore/project/ProjectPackage.h"

#include <QString>

#include <stop_token>
#include <vector>

namespace vistrel::Exporter {

// Exports `project` as a movie at `destination`: writes a hidden partial file next to it and
// moves it into place only when complete, so a failure or a stop leaves an existing file there
// untouched and no partial file behind. Progress rises to at most 0.99 while encoding and
// reaches 1.0 once the file is in place. The warnings are the plan's notes, then the build's.
//
// Throws ExportError (the destination cannot be claimed, the edit is empty), VistrelError
// (missing screen recording), MediaError (a file cannot be read or written) and
// CancellationError when `stop` is requested. Runs on the calling thread and uses every core.
ExportResult exportMovie(const Project& project, const ProjectPackage& package, const ExportSettings& settings,
                         const QString& destination, ExportProgress& progress, std::stop_token stop = {});

// Writes the movie to `path` (the partial file of a claimed destination) and returns the
// warnings; moving the file into place is the caller's business.
std::vector<QString> exportVideo(const Project& project, const ProjectPackage& package,
                                 const ExportSettings& settings, const QString& path, ExportProgress& progress,
                                 std::stop_token stop = {});

// The title (the project's name when the title is empty) and description written into a movie.
MediaWriter::Metadata movieMetadata(const Project& project);

} // namespace vistrel::Exporter

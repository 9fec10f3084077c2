#pragma once

// Movie export: every output frame drawn by the compositor with the project's look, the sound
// of the audio mix, encoded as H.264 or HEVC with AAC into an MP4 or QuickTime file whose index
// sits at the front.

#include "Render/export/ExportProgress.h"
#include "Render/export/ExportSpan.h"
#include "Render/export/ExportSettings.h"
#include "Render/media/MediaWriter.h"
#include "VistrelCore/project/Project.h"
#include "VistrelCore/project/ProjectPackage.h"

#include <QString>

#include <optional>
#include <stop_token>
#include <vector>

namespace vistrel::Exporter {

// Writes the movie to `path` (the partial file of a claimed destination; Exporter::exportProject
// claims one) and returns the plan's notes, then the build's warnings; moving the file into
// place is the caller's business. Throws ExportError (the edit is empty), VistrelError (missing
// screen recording), MediaError and CancellationError. With a `span`, only its frames and their
// sound are written (ExportError::emptyEdit when it holds none of the edit's frames).
std::vector<QString> exportVideo(const Project& project, const ProjectPackage& package,
                                 const ExportSettings& settings, const QString& path, ExportProgress& progress,
                                 std::stop_token stop = {}, std::optional<ExportSpan> span = std::nullopt);

// The title (the project's name when the title is empty) and description written into a movie.
MediaWriter::Metadata movieMetadata(const Project& project);

} // namespace vistrel::Exporter

#pragma once

// The exporter's front door: one call turns a project into the file its settings ask for.

#include "Render/export/ExportProgress.h"
#include "Render/export/ExportResult.h"
#include "Render/export/ExportSettings.h"
#include "VistrelCore/project/Project.h"
#include "VistrelCore/project/ProjectPackage.h"

#include <QString>

#include <stop_token>

namespace vistrel::Exporter {

// Exports `project` at `destination` as a movie (MP4 or QuickTime) or, for the GIF format, a
// looping GIF, every frame drawn with the project's look. The file is written as a hidden
// partial file next to the destination and moved into place only when complete, so a failure or
// a stop leaves an existing file there untouched and no partial file behind. Progress rises to
// at most 0.99 while rendering and reaches 1.0 once the file is in place. The result holds the
// destination as given and the warnings: the plan's notes, then the composition's.
//
// Throws ExportError (the destination cannot be claimed, the edit is empty, the GIF is too
// long), VistrelError (missing screen recording), MediaError (a file cannot be read or written)
// and CancellationError when `stop` is requested. Blocks on the calling thread and uses every
// core: run it off the user-interface thread.
ExportResult exportProject(const Project& project, const ProjectPackage& package, const ExportSettings& settings,
                           const QString& destination, ExportProgress& progress, std::stop_token stop = {});

} // namespace vistrel::Exporter

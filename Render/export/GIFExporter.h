#pragma once

#include "Render/composition/OutputFrameRenderer.h"
#include "Render/export/ExportSettings.h"
#include "Render/export/ExportSpan.h"
#include "VistrelCore/project/Project.h"
#include "VistrelCore/project/ProjectPackage.h"

#include <QString>

#include <functional>
#include <optional>
#include <stop_token>
#include <vector>

namespace vistrel::Exporter {

// Writes the project's edit to `path` as an animated GIF that loops forever, at the size and
// frame rate of its GIF plan. Frames are taken at i / fps and drawn in order; each gets its own
// palette, and their delays (whole hundredths) follow the rounded running time, so the GIF lasts
// as long as the edit. Returns the plan's notes, the composition's warnings and, when some frames
// could not be drawn after an earlier one was, a sentence saying so (those frames repeat the
// frame before them).
//
// `progress` receives the fraction of frames written, at most 0.99; the caller reports 1.0 once
// the file is in place. A stop request ends the export with CancellationError before the next
// frame. Throws ExportError (emptyEdit before anything is built or written; gifTooLong), the
// composition build's errors, the first frame's error, and VistrelError::exportFailed when the
// file cannot be made or written. After a failure `path` may hold part of a GIF: callers write to
// a partial file (exportToDestination). Blocks: run it off the user-interface thread.
//
// With a `span`, only its frames are written, each as the change from the frame before it as the
// whole GIF would store it: a span that does not start the edit draws the frame before it only to
// compare with. Such a file is made to be weighed, not shown.
std::vector<QString> exportGIF(const Project& project, const ProjectPackage& package,
                               const ExportSettings& settings, const QString& path,
                               const std::function<void(double)>& progress = {}, std::stop_token stop = {},
                               const OutputFrameRendererFactory& frameRendererFactory = {},
                               std::optional<ExportSpan> span = std::nullopt);

} // namespace vistrel::Exporter

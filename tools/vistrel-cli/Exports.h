#pragma once

// The exports the commands share: a progress display on the terminal and Ctrl-C as a stop.

#include "CommandLine.h"

#include "Render/export/ExportSettings.h"
#include "Render/export/GuideRenderer.h"

#include <stop_token>

namespace vistrel::cli {

// Stops requested by Ctrl-C (SIGINT) or SIGTERM while an export runs.
std::stop_token interruptionToken();

// Writes a progress bar on a terminal, otherwise a percentage line at every tenth, to stderr;
// nothing when quiet. Either way it passes on a Ctrl-C.
std::function<void(double)> progressPrinter(const QString& label, Progress shown);

// Exports `opened` as a video or GIF to `path`; answers the warnings.
std::vector<QString> exportMedia(const OpenedPackage& opened, const ExportSettings& settings,
                                 const QString& path, Progress shown);

// Writes the project's guide (its stored guide, or one built from its clicks) to `path`.
QString exportProjectGuide(const OpenedPackage& opened, GuideRenderer::Format format, const QString& path,
                           Progress shown);

} // namespace vistrel::cli

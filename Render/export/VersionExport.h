#pragma once

// Exports of a project's output versions: per file, which copy of the project is rendered,
// under which name, where, and with which settings.

#include "Render/export/ExportSettings.h"
#include "VistrelCore/look/OutputVersion.h"
#include "VistrelCore/project/Project.h"

#include <QString>

#include <vector>

namespace vistrel::Exporter {

struct VersionExport {
    OutputVersion version;
    Project project; // the copy with the version's framing, the one that is rendered
    QString fileName;
    QString destination; // the file name inside the chosen folder
    ExportSettings settings;
};

// One version exported with `settings`, named "<title> – <version label>.<extension>".
VersionExport planVersionExport(const Project& project, const OutputVersion& version, const QString& folder,
                                const ExportSettings& settings);

// Every version of the project, in order, as an MP4 with the codec, height and frame rate of
// `choice`; with `alsoGIF` each is followed by a GIF of it (at most 720 pixels on the short
// side, 640 wide, 15 frames a second), unless the edit is too long for a GIF. A duration that
// is not finite or not positive counts as 0.
std::vector<VersionExport> planVersionExports(const Project& project, const QString& folder,
                                              const ExportSettings& choice, bool alsoGIF,
                                              double durationSeconds);

} // namespace vistrel::Exporter

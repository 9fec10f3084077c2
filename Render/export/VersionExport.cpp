#include "Render/export/VersionExport.h"

#include "Render/export/ExporterLimits.h"

#include <QDir>

#include <algorithm>
#include <cmath>

namespace vistrel::Exporter {
namespace {

using F = ExportSettings::Format;

ExportSettings movieSettings(const ExportSettings& choice) {
    return {F::mp4, choice.codec, choice.height, choice.frameRate, 960, 15};
}

ExportSettings gifSettings(const ExportSettings& choice) {
    return {F::gif, ExportSettings::Codec::h264, std::min(choice.height, 720), 15, 640, 15};
}

} // namespace

VersionExport planVersionExport(const Project& project, const OutputVersion& version, const QString& folder,
                                const ExportSettings& settings) {
    // The name is a single path component: the file-name rules turn every "/" into "-" and
    // trim leading dots, so the destination stays inside the folder.
    const QString fileName = project.exportFileName(version, fileExtension(settings.format));
    return {version, project.withVersion(version), fileName, QDir(folder).filePath(fileName), settings};
}

std::vector<VersionExport> planVersionExports(const Project& project, const QString& folder,
                                              const ExportSettings& choice, bool alsoGIF,
                                              double durationSeconds) {
    const double duration = std::isfinite(durationSeconds) && durationSeconds > 0 ? durationSeconds : 0;
    const bool withGIF = alsoGIF && duration <= longestAcceptedGIFSeconds;
    std::vector<VersionExport> plan;
    for (const OutputVersion& version : project.versions()) {
        plan.push_back(planVersionExport(project, version, folder, movieSettings(choice)));
        if (withGIF) plan.push_back(planVersionExport(project, version, folder, gifSettings(choice)));
    }
    return plan;
}

} // namespace vistrel::Exporter

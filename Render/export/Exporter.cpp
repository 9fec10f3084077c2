#include "Render/export/Exporter.h"

#include "Render/export/ExportToDestination.h"
#include "Render/export/GIFExporter.h"
#include "Render/export/VideoExporter.h"

namespace vistrel::Exporter {

ExportResult exportProject(const Project& project, const ProjectPackage& package, const ExportSettings& settings,
                           const QString& destination, ExportProgress& progress, std::stop_token stop) {
    const auto write = [&](const QString& partialPath) {
        if (settings.format == ExportSettings::Format::gif)
            return exportGIF(project, package, settings, partialPath, [&](double f) { progress.report(f); }, stop);
        return exportVideo(project, package, settings, partialPath, progress, stop);
    };
    return exportToDestination(destination, write, progress, stop);
}

} // namespace vistrel::Exporter

// A project document, and what reads it next: the time map, the output versions, export file
// names and the export plans.

#include "FuzzSupport.h"

#include "Render/export/ExportSettings.h"
#include "Render/export/GIFPlan.h"
#include "Render/export/VideoPlan.h"
#include "VistrelCore/project/Project.h"
#include "VistrelCore/support/UserFacingError.h"

using namespace vistrel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<QJsonValue> value = fuzz::json(data, size);
    if (!value) return 0;
    try {
        Project project = Project::fromJson(*value);
        const TimeMap map = project.timeMap();
        map.outputDuration();
        map.sourceTime(map.outputDuration() / 2);
        project.cardSpans(map);
        project.chaptersWithCards();
        project.versionFileSuffixes();
        for (const OutputVersion& version : project.versions()) {
            project.exportFileName(version, QStringLiteral("mp4"));
            const Project exported = project.withVersion(version);
            Exporter::planVideo(exported, ExportSettings{});
            Exporter::planGIF(exported, ExportSettings{});
        }
        project.versionsMatching(QStringLiteral("16x9"));
        if (project.storedVersions && !project.storedVersions->empty())
            project.renameVersion(project.storedVersions->front().id, QStringLiteral("Renamed"));
        // What was read writes back and reads again.
        Project::fromJson(project.toJson());
    } catch (const UserFacingError&) {
    }
    return 0;
}

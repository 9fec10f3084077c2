#include "Vistrel/editor/jobs/TitleJob.h"

#include "Vistrel/editor/EditorModel.h"

#include "VistrelCore/guides/MetaGenerator.h"

namespace vistrel {

void TitleJob::start(EditorModel& model) {
    model.jobs().startJob(tr("Writing title and chapters\u2026"),
                          TitleJob(model.document().project(), model.document().log()));
}

TitleJob::TitleJob(Project project, InputLog log) : project_(std::move(project)), log_(std::move(log)) {}

JobCommit TitleJob::operator()(const JobControl& control) const {
    VideoMeta meta;
    meta.title = MetaGenerator::title(log_, project_.transcript, project_.name);
    meta.description = MetaGenerator::description(project_.transcript, project_.guide);
    meta.chapters = MetaGenerator::meta(log_, project_.transcript, project_.guide, project_.sourceDuration);
    control.throwIfCancelled();
    return [meta](EditorModel& model) {
        model.document().edit(tr("Generate title"), [&meta](Project& p) { p.meta = meta; });
    };
}

} // namespace vistrel

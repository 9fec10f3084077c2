#include "Vistrel/editor/jobs/TitleJob.h"

#include "Vistrel/editor/EditorModel.h"

#include "Vistrel/editor/writing/AIWriter.h"

namespace vistrel {

void TitleJob::start(EditorModel& model) {
    model.jobs().startJob(tr("Writing title and chapters\u2026"),
                          TitleJob(model.document().project(), model.document().log(), model.environment().languageModel));
}

TitleJob::TitleJob(Project project, InputLog log, std::shared_ptr<LanguageModel> writer)
    : project_(std::move(project)), log_(std::move(log)), writer_(std::move(writer)) {}

JobCommit TitleJob::operator()(const JobControl& control) const {
    const VideoMeta meta = AIWriter::meta(project_, log_, writer_.get());
    control.throwIfCancelled();
    return [meta](EditorModel& model) {
        model.document().edit(tr("Generate title"), [&meta](Project& p) { p.meta = meta; });
    };
}

} // namespace vistrel

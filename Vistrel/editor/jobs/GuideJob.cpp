#include "Vistrel/editor/jobs/GuideJob.h"

#include "Vistrel/editor/EditorModel.h"

#include "VistrelCore/guides/GuideBuilder.h"

namespace vistrel {

void GuideJob::start(EditorModel& model, Wording wording) {
    const EditorDocument& document = model.document();
    model.jobs().startJob(tr("Building the guide\u2026"),
                          GuideJob(GuideBuilder::guide(document.log(), document.project()), wording));
}

GuideJob::GuideJob(Guide guide, Wording wording) : guide_(std::move(guide)), wording_(wording) {}

JobCommit GuideJob::operator()(const JobControl& control) const {
    control.throwIfCancelled();
    return [guide = guide_, wording = wording_](EditorModel& model) {
        if (const std::optional<QString> reason = model.document().editingBlockedReason()) {
            model.session().setMessage(reason);
            return;
        }
        model.document().edit(tr("Build guide"), [&guide](Project& p) { p.guide = guide; });
        if (wording == Wording::polished && !guide.steps.empty())
            model.session().setMessage(tr("Built the guide; the steps kept their original wording."));
    };
}

} // namespace vistrel

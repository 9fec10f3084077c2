#include "Vistrel/editor/jobs/GuideJob.h"

#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/editor/writing/AIWriter.h"

#include "VistrelCore/guides/GuideBuilder.h"
#include "VistrelCore/shots/ShotGuide.h"

namespace vistrel {

void GuideJob::start(EditorModel& model, Wording wording) {
    const EditorDocument& document = model.document();
    model.jobs().startJob(tr("Building the guide\u2026"),
                          GuideJob(GuideBuilder::guide(document.log(), document.project()), document.project().transcript,
                                   wording, model.environment().languageModel));
}

GuideJob::GuideJob(Guide guide, std::optional<Transcript> transcript, Wording wording,
                   std::shared_ptr<LanguageModel> writer)
    : guide_(std::move(guide)), transcript_(std::move(transcript)), wording_(wording), writer_(std::move(writer)) {}

JobCommit GuideJob::operator()(const JobControl& control) const {
    control.throwIfCancelled();
    AIWriter::Polished polished{guide_, 0};
    if (wording_ == Wording::polished)
        polished = AIWriter::polish(guide_, transcript_, writer_.get(), [&control] { return control.isCancelled(); });
    control.throwIfCancelled();
    return [guide = std::move(polished.guide), kept = polished.kept, wording = wording_](EditorModel& model) {
        if (const std::optional<QString> reason = model.document().editingBlockedReason()) {
            model.session().setMessage(reason);
            return;
        }
        model.document().edit(tr("Build guide"), [&guide](Project& p) {
            Guide built = guide;
            // A rebuild replaces the steps made from clicks; the title and introduction the writer
            // gave it stay, and so do the steps sent from shots, which no click makes again.
            if (p.guide) {
                if (!p.guide->title.trimmed().isEmpty()) built.title = p.guide->title;
                if (!p.guide->intro.trimmed().isEmpty()) built.intro = p.guide->intro;
                built = ShotGuide::keepingShotSteps(std::move(built), *p.guide);
            }
            p.guide = std::move(built);
        });
        if (wording != Wording::polished || kept == 0) return;
        if (kept < static_cast<int>(guide.steps.size()))
            model.session().setMessage(tr("Polished the guide. %n steps kept their original wording.", nullptr, kept));
        else
            model.session().setMessage(tr("Built the guide; the steps kept their original wording."));
    };
}

} // namespace vistrel

#include "Vistrel/editor/jobs/JoiningJob.h"

#include "Vistrel/editor/EditorModel.h"

#include "Render/join/MediaJoiner.h"
#include "VistrelCore/support/PackageFileResolver.h"
#include "VistrelCore/support/UserFacingError.h"

#include <QPointer>

namespace vistrel {

// What one join leaves for the main thread: the joined files are discarded unless applied.
struct JoiningJob::Outcome {
    std::optional<MediaJoiner::Input> input;
    std::optional<MediaJoiner::Result> result;
    bool applied = false;
};

void JoiningJob::start(EditorModel& model, const Source& source, ProjectJoiner::Placement placement,
                       JoinPoint::Transition transition) {
    const EditorDocument& document = model.document();
    JoiningJob job;
    job.source_ = source;
    job.placement_ = placement;
    job.transition_ = transition;
    // A log that is there but could not be read would be replaced by an empty one: refuse.
    if (!document.logLoaded() &&
        resolvePackageFile(document.package().url, document.project().media.inputLog))
        job.unreadableLog_ = document.project().media.inputLog;
    job.base_ = document.project();
    job.baseLog_ = document.log();
    job.package_ = document.package();
    job.outcome_ = std::make_shared<Outcome>();
    // Runs whatever became of the job: files of a join that was not applied (cancelled, closed,
    // refused) are removed, keeping any the current project uses.
    const QPointer<EditorModel> self(&model);
    auto ended = [self, outcome = job.outcome_, folder = job.package_.url] {
        if (!outcome->result || outcome->applied) return;
        MediaJoiner::discardFiles(outcome->result->project,
                                  self ? self->document().project() : outcome->result->project, folder);
    };
    model.jobs().startJob(tr("Joining the recordings\u2026"), std::move(job), std::move(ended));
}

JobCommit JoiningJob::operator()(const JobControl& control) const {
    Outcome& outcome = *outcome_;
    outcome.input = source_.kind == Source::Kind::project
                        ? MediaJoiner::Input::fromPackage(ProjectPackage(source_.url))
                        : MediaJoiner::Input::fromVideo(source_.url);
    if (unreadableLog_)
        throw UserFacingError(
            tr("This project's clicks and cursor (%1) couldn't be read, so nothing was added. "
               "Reopen the project and try again.")
                .arg(*unreadableLog_));
    outcome.result = MediaJoiner::join(
        *outcome.input, base_, baseLog_, package_, placement_, transition_, MediaJoiner::freeSpace,
        [&control](double f) { control.reportProgress(f); }, control.stopToken());
    control.throwIfCancelled();
    return [outcome = outcome_, base = base_, placement = placement_,
            transition = transition_](EditorModel& model) {
        commit(model, *outcome, base, placement, transition, outcome->applied);
    };
}

void JoiningJob::commit(EditorModel& model, const Outcome& outcome, const Project& base,
                        ProjectJoiner::Placement placement, JoinPoint::Transition transition, bool& applied) {
    EditorDocument& document = model.document();
    std::optional<Project> joined;
    if (!document.editingBlocked())
        joined = MediaJoiner::apply(outcome.result->project, document.project(), base, *outcome.input,
                                    placement, transition);
    if (!joined) {
        model.session().setMessage(tr(
            "The project changed while the recordings were being joined, so nothing was added. Try again."));
        return;
    }
    document.useLog(outcome.result->inputLog);
    applied = document.edit(tr("Add recording"), EditorDocument::retime,
                            [&joined](Project& project) { project = *joined; });
    const QString name = outcome.input->project.name;
    model.session().setMessage(
        placement == ProjectJoiner::Placement::before
            ? tr("Added \u201C%1\u201D before this recording. One Undo takes it out again.").arg(name)
            : tr("Added \u201C%1\u201D after this recording. One Undo takes it out again.").arg(name));
}

} // namespace vistrel

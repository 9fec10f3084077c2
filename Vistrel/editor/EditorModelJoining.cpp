// Adding another recording (a project or a video file) before or after this one, as the long
// job, and the transition at a seam.

#include "Vistrel/editor/EditorModel.h"

#include "Render/join/MediaJoiner.h"
#include "VistrelCore/support/PackageFileResolver.h"
#include "VistrelCore/support/UserFacingError.h"

#include <QPointer>

namespace vistrel {
namespace {

// What one join leaves for the main thread: the joined files are discarded unless applied.
struct JoinOutcome {
    std::optional<MediaJoiner::Input> input;
    std::optional<MediaJoiner::Result> result;
    bool applied = false;
};

} // namespace

void EditorModel::addRecording(const JoinSource& source, bool before, JoinPoint::Transition transition) {
    // A log that is there but could not be read would be replaced by an empty one: refuse.
    const std::optional<QString> unreadableLog =
        !logLoaded_ && resolvePackageFile(package_.url, project_.media.inputLog)
            ? std::optional(project_.media.inputLog)
            : std::nullopt;
    const Project base = project_;
    const InputLog baseLog = log_;
    const ProjectPackage package = package_;
    const auto placement = before ? ProjectJoiner::Placement::before : ProjectJoiner::Placement::after;
    auto outcome = std::make_shared<JoinOutcome>();
    const QPointer<EditorModel> self(this);

    JobWork work = [=](const JobControl& control) -> JobCommit {
        outcome->input = source.kind == JoinSource::Kind::project
                             ? MediaJoiner::Input::fromPackage(ProjectPackage(source.url))
                             : MediaJoiner::Input::fromVideo(source.url);
        if (unreadableLog)
            throw UserFacingError(
                tr("This project's clicks and cursor (%1) couldn't be read, so nothing was added. "
                   "Reopen the project and try again.")
                    .arg(*unreadableLog));
        outcome->result = MediaJoiner::join(
            *outcome->input, base, baseLog, package, placement, transition, MediaJoiner::freeSpace,
            [&control](double f) { control.reportProgress(f); }, control.stopToken());
        control.throwIfCancelled();
        return [=](EditorModel& model) {
            model.commitJoin(*outcome->input, *outcome->result, base, before, transition, outcome->applied);
        };
    };
    // Runs whatever became of the job: files of a join that was not applied (cancelled, closed,
    // refused) are removed, keeping any the current project uses.
    auto ended = [self, outcome, folder = package.url] {
        if (!outcome->result || outcome->applied) return;
        MediaJoiner::discardFiles(outcome->result->project, self ? self->project_ : outcome->result->project,
                                  folder);
    };
    startJob(tr("Joining the recordings\u2026"), std::move(work), std::move(ended));
}

void EditorModel::commitJoin(const MediaJoiner::Input& input, const MediaJoiner::Result& result,
                             const Project& base, bool before, JoinPoint::Transition transition,
                             bool& applied) {
    const auto placement = before ? ProjectJoiner::Placement::before : ProjectJoiner::Placement::after;
    std::optional<Project> joined;
    if (!editingBlocked())
        joined = MediaJoiner::apply(result.project, project_, base, input, placement, transition);
    if (!joined) {
        setMessage(tr(
            "The project changed while the recordings were being joined, so nothing was added. Try again."));
        return;
    }
    log_ = result.inputLog;
    logLoaded_ = true;
    applied = edit(tr("Add recording"), retime, [&joined](Project& project) { project = *joined; });
    const QString name = input.project.name;
    setMessage(before
                   ? tr("Added \u201C%1\u201D before this recording. One Undo takes it out again.").arg(name)
                   : tr("Added \u201C%1\u201D after this recording. One Undo takes it out again.").arg(name));
}

void EditorModel::setJoinTransition(Project& project, JoinPoint::Transition transition, const QUuid& id) {
    for (JoinPoint& join : project.timeline.joins) {
        if (join.id == id) {
            join.transition = transition;
            return;
        }
    }
}

void EditorModel::setJoinTransition(JoinPoint::Transition transition, const QUuid& id) {
    edit(tr("Join transition"),
         [transition, &id](Project& project) { setJoinTransition(project, transition, id); });
}

} // namespace vistrel

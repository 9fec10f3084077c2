#include "VistrelCore/planner/NiloPreview.h"

#include "VistrelCore/assistant/NiloContext.h"
#include "VistrelCore/assistant/NiloL10n.h"
#include "VistrelCore/assistant/NiloPlan.h"
#include "VistrelCore/assistant/NiloToolError.h"
#include "VistrelCore/engine/TimeMap.h"
#include "VistrelCore/planner/NiloDiff.h"
#include "VistrelCore/tools/NiloTools.h"

#include <algorithm>
#include <exception>

namespace vistrel {

namespace {

TimeMap mapOf(const Project& project) {
    return TimeMap(project.timeline, project.cardHoldRequests(), project.sourceDuration);
}

NiloStepResult pending(NiloService service) {
    const QString title = NiloServices::title(service);
    if (service == NiloService::voiceover || service == NiloService::shortClips)
        return {NiloL10n::text("%1 after you apply.").arg(title), NiloStepResult::Status::needs(service)};
    const QString shown = NiloL10n::isEnglish() ? title.toLower() : title;
    return {NiloL10n::text("Needs the Vistrel app: %1.").arg(shown), NiloStepResult::Status::needs(service)};
}

NiloStepResult failure(const QString& message) { return {message, NiloStepResult::Status::failed(message)}; }

// Runs one step on `working`, which is left as it was unless the step changed it.
NiloStepResult runStep(const NiloStep& step, Project& working, const NiloContext& context) {
    std::unique_ptr<NiloTool> tool;
    try {
        tool = NiloTools::makeTool(step.call);
    } catch (const NiloToolError& error) {
        return failure(error.description());
    }
    if (const auto service = tool->neededService(working, context)) return pending(*service);

    const Project snapshot = working;
    NiloStepResult result;
    try {
        result = tool->run(working, context);
    } catch (const NiloToolError& error) {
        working = snapshot;
        if (error.kind() == NiloToolError::Kind::nothingToDo) return {error.payload(), NiloStepResult::Status::unchanged()};
        return failure(error.description());
    } catch (const std::exception& error) {
        working = snapshot;
        return failure(QString::fromUtf8(error.what()));
    }
    if (result.status.kind == NiloStepResult::Status::Kind::changed && working == snapshot)
        result.status = NiloStepResult::Status::unchanged();
    const NiloDiff diff = NiloDiff::describe(snapshot, working, context.timeMap);
    result.cuts = diff.cuts;
    result.zoomsAdded = diff.zoomsAdded;
    result.zoomsRemoved = diff.zoomsRemoved;
    result.changes = diff.changes;
    if (!result.versionChange) result.versionChange = diff.versionChange;
    return result;
}

} // namespace

NiloPreview::NiloPreview(const NiloPlan& plan, const Project& input, const NiloContext& context) : project(input) {
    for (const NiloStep& step : plan.steps) steps.push_back(runStep(step, project, context));

    const TimeMap inputMap = mapOf(input);
    NiloDiff diff = NiloDiff::describe(input, project, inputMap);
    cuts = std::move(diff.cuts);
    shownCuts = std::move(diff.shownCuts);
    zoomsAdded = std::move(diff.zoomsAdded);
    zoomsRemoved = std::move(diff.zoomsRemoved);
    zoomsChanged = std::move(diff.zoomsChanged);
    zoomsAngled = std::move(diff.zoomsAngled);
    versionChange = std::move(diff.versionChange);
    changes = std::move(diff.changes);

    const AspectRatio now = project.look().aspect;
    if (now != input.look().aspect
        || project.storedCurrentVersionID.value_or(project.id) != input.storedCurrentVersionID.value_or(input.id))
        format = now;
    durationBefore = inputMap.outputDuration();
    durationAfter = mapOf(project).outputDuration();
}

bool NiloPreview::hasChanges() const {
    return std::any_of(steps.begin(), steps.end(),
                       [](const NiloStepResult& step) { return step.status.kind == NiloStepResult::Status::Kind::changed; });
}

} // namespace vistrel

#include "VistrelCore/shottools/ShotNiloPreview.h"

#include "VistrelCore/assistant/NiloL10n.h"
#include "VistrelCore/assistant/NiloPlan.h"
#include "VistrelCore/assistant/NiloToolError.h"
#include "VistrelCore/shottools/ShotNiloTools.h"

#include <QSet>

#include <algorithm>

namespace vistrel {

namespace {

using Status = ShotNiloStepResult::Status;

ShotNiloStepResult failedStep(const NiloToolError& error) {
    return {Status::failed(error.description()), error.description(), {}};
}

ShotNiloStepResult neededStep(ShotNiloService service) {
    const QString title = ShotNiloServices::title(service);
    return {Status::needs(service),
            NiloL10n::text("Needs the Vistrel app: %1.").arg(NiloL10n::isEnglish() ? title.toLower() : title),
            {}};
}

// Runs one step on the work; a step that throws leaves the work as it was.
ShotNiloStepResult runStep(const NiloCall& call, ShotNiloWork& work, const ShotNiloContext& context) {
    std::unique_ptr<ShotNiloTool> tool;
    try {
        tool = ShotNiloTools::tool(call);
    } catch (const NiloToolError& error) {
        return failedStep(error);
    }
    if (const auto service = tool->neededService(context)) return neededStep(*service);
    const ShotNiloWork kept = work;
    try {
        ShotNiloStepResult result = tool->run(work, context);
        if (result.status == Status::changed() && work.shot == kept.shot &&
            work.newShots.size() == kept.newShots.size() && work.copiedText == kept.copiedText)
            result.status = Status::unchanged();
        return result;
    } catch (const NiloToolError& error) {
        work = kept;
        if (error.kind() == NiloToolError::Kind::nothingToDo)
            return {Status::unchanged(), error.description(), {}};
        return failedStep(error);
    }
}

} // namespace

ShotNiloPreview::ShotNiloPreview(const NiloPlan& plan, const Shot& input, const ShotNiloContext& context)
    : shot(input) {
    ShotNiloWork work(input);
    for (const NiloStep& step : plan.steps)
        steps.push_back(runStep(step.call, work, context));

    if (work.shot.crop != input.crop)
        changes << (work.shot.crop ? NiloL10n::text("Crop: changed") : NiloL10n::text("Crop: none"));
    if (work.shot.look != input.look) changes << NiloL10n::text("Look: changed");
    if (!work.newShots.empty())
        changes << NiloL10n::text("New shots: %1").arg(QString::number(work.newShots.size()));
    if (work.copiedText) changes << NiloL10n::text("Text copied to the clipboard");

    QSet<QUuid> before;
    for (const ShotAnnotation& mark : input.annotations)
        before.insert(mark.id);
    for (const ShotAnnotation& mark : work.shot.annotations)
        if (!before.contains(mark.id)) added.push_back(mark.id);

    shot = std::move(work.shot);
    newShots = std::move(work.newShots);
    copiedText = std::move(work.copiedText);
}

bool ShotNiloPreview::hasChanges() const {
    return std::any_of(steps.begin(), steps.end(),
                       [](const ShotNiloStepResult& step) { return step.status == Status::changed(); });
}

} // namespace vistrel

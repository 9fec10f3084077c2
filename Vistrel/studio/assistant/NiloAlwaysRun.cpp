#include "Vistrel/studio/assistant/NiloAlwaysRun.h"

#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/assistant/NiloPlans.h"
#include "Vistrel/studio/assistant/NiloRequestContext.h"
#include "Vistrel/studio/assistant/NiloServiceRun.h"
#include "Vistrel/studio/state/StudioState.h"

#include "VistrelCore/planner/NiloPreview.h"

#include <QTimer>

#include <algorithm>

namespace vistrel {

void NiloAlwaysRun::start(StudioState& studio, EditorModel& model) {
    std::vector<NiloAlwaysRule> rules = NiloAlwaysRule::load();
    std::erase_if(rules, [](const NiloAlwaysRule& rule) { return !rule.enabled; });
    if (rules.empty() || model.document().editingBlocked()) return;
    auto* run = new NiloAlwaysRun(studio, model, std::move(rules));
    run->waitForIdle(idleChecks);
}

NiloAlwaysRun::NiloAlwaysRun(StudioState& studio, EditorModel& model, std::vector<NiloAlwaysRule> rules)
    : QObject(&studio.assistant()), studio_(studio), model_(&model), rules_(std::move(rules)) {}

bool NiloAlwaysRun::idle() const {
    return model_ && !model_->jobs().busy() && !studio_.assistant().working();
}

void NiloAlwaysRun::waitForIdle(int checksLeft) {
    if (!model_) return deleteLater();
    if (idle()) return runNext();
    if (checksLeft <= 0) return deleteLater(); // still busy after two minutes: nothing is shown
    QTimer::singleShot(idleCheckMs, this, [this, checksLeft] { waitForIdle(checksLeft - 1); });
}

void NiloAlwaysRun::runNext() {
    if (!model_) return deleteLater();
    if (next_ >= rules_.size() || model_->document().editingBlocked()) return finish();
    const NiloAlwaysRule& rule = rules_[next_++];
    const NiloPlan plan = NiloPlans::ready(rule.title, rule.calls);
    NiloEntry entry;
    entry.planner = NiloPlannerKind::builtIn;
    entry.steps = NiloEntry::rows(plan);
    entry.shown = static_cast<int>(entry.steps.size());
    entry.automatic = true;
    const QUuid id = entry.id;
    NiloAssistant& assistant = studio_.assistant();
    assistant.append(std::move(entry));
    assistant.setWorking(true);
    auto context = std::make_shared<NiloContext>(NiloRequestContext::make(*model_, NiloRequestContext::Playhead::left));
    QPointer<NiloAlwaysRun> self(this);
    NiloServiceRun::run(plan, *model_, context, [self, plan, id, context, title = rule.title](std::optional<QString> reason) {
        if (!self || !self->model_) return;
        EditorModel& model = *self->model_;
        NiloAssistant& assistant = self->studio_.assistant();
        const NiloPreview preview(plan, model.document().project(), NiloRequestContext::refreshed(*context, model));
        assistant.change(id, [&preview](NiloEntry& entry) { entry.update(preview); });
        if (!reason && preview.hasChanges()) {
            const NiloRequestContext::Applied applied =
                NiloRequestContext::apply(preview.project, niloUndoName(title), id, model);
            QString lowered = title;
            if (!lowered.isEmpty()) lowered[0] = lowered[0].toLower();
            assistant.change(id, [&](NiloEntry& entry) {
                entry.state = NiloEntry::State::done;
                entry.result = tr("Always do: %1. Applied without a preview, as you asked; one Undo reverses it.").arg(lowered);
                entry.undoSteps = applied.undoSteps;
                entry.revision = applied.revision;
            });
        } else {
            assistant.change(id, [&reason](NiloEntry& entry) {
                entry.state = NiloEntry::State::reply;
                entry.result = reason ? tr("Always do: %1").arg(*reason) : tr("Always do: nothing to change in this take.");
            });
        }
        assistant.setWorking(false);
        self->runNext();
    });
}

void NiloAlwaysRun::finish() {
    studio_.setTab(StudioTab::nilo);
    deleteLater();
}

} // namespace vistrel

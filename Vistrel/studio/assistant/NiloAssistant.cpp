#include "Vistrel/studio/assistant/NiloAssistant.h"

#include "Vistrel/design/theme/AccessibilityFlags.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/platform/LanguageModel.h"
#include "Vistrel/studio/assistant/NiloAlwaysRule.h"
#include "Vistrel/studio/assistant/NiloModelPlanner.h"
#include "Vistrel/studio/assistant/NiloPlans.h"
#include "Vistrel/studio/assistant/NiloRequestContext.h"
#include "Vistrel/studio/assistant/NiloServiceRun.h"
#include "Vistrel/studio/assistant/StudioSuggestion.h"
#include "Vistrel/studio/assistant/StudioSuggestions.h"
#include "Vistrel/studio/state/StudioState.h"

#include "VistrelCore/planner/RuleBasedPlanner.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>

namespace vistrel {
namespace {

constexpr int revealStepMs = 350;
constexpr double zoomLeadSeconds = 0.8;

} // namespace

NiloAssistant::NiloAssistant(StudioState& studio, QObject* parent) : QObject(parent), studio_(studio) {
    connect(&dictation_, &NiloDictation::textChanged, this, [this](NiloDictation::Field field, const QString& text) {
        if (field == NiloDictation::Field::panel)
            setDraft(text);
        else
            studio_.setAskText(text);
    });
    connect(&dictation_, &NiloDictation::stateChanged, this, &NiloAssistant::changed);
}

NiloAssistant::~NiloAssistant() { *closed_ = true; }

const NiloEntry* NiloAssistant::entry(const QUuid& id) const {
    const auto found = std::find_if(history_.begin(), history_.end(), [&id](const NiloEntry& e) { return e.id == id; });
    return found == history_.end() ? nullptr : &*found;
}

void NiloAssistant::setDraft(const QString& text) {
    if (draft_ == text) return;
    draft_ = text;
    emit changed();
}

void NiloAssistant::append(NiloEntry entry) {
    history_.push_back(std::move(entry));
    emit changed();
}

void NiloAssistant::change(const QUuid& id, const std::function<void(NiloEntry&)>& edit) {
    const auto found = std::find_if(history_.begin(), history_.end(), [&id](const NiloEntry& e) { return e.id == id; });
    if (found == history_.end()) return;
    edit(*found);
    emit changed();
}

void NiloAssistant::setWorking(bool working) {
    if (working_ == working) return;
    working_ = working;
    emit changed();
}

// ---- Suggestions ------------------------------------------------------------------------------

std::optional<StudioSuggestion> NiloAssistant::currentSuggestion(EditorModel& model) {
    const std::int64_t revision = model.document().revision();
    const CameraClearance::Result clearance = model.clearance().result();
    if (!suggestionCache_ || suggestionCache_->revision != revision || suggestionCache_->clearance != clearance)
        suggestionCache_ = SuggestionCache{revision, clearance, StudioSuggestions::all(model)};
    for (const StudioSuggestion& suggestion : suggestionCache_->value)
        if (!dismissedSuggestions_.contains(suggestion.id)) return suggestion;
    return std::nullopt;
}

void NiloAssistant::dismissSuggestion(const QString& id) {
    dismissedSuggestions_.insert(id);
    emit changed();
}

// ---- Requests ---------------------------------------------------------------------------------

void NiloAssistant::send(const QString& request, EditorModel& model, const std::optional<QString>& label) {
    // What the history shows is what the planner reads: no control characters, capped. A request
    // that is blank once they are gone asks nothing.
    const QString text = RuleBasedPlanner::requestText(request).trimmed();
    if (text.isEmpty()) return;
    dictation_.stop();
    if (!RuleBasedPlanner::isUndoRequest(text)) {
        // The planner reads its own copy: the user may go on editing while it works.
        const Project project = model.document().project();
        const InputLog log = model.document().log();
        ask(text, label, model, [text, project, log, languageModel = languageModel_, closed = closed_] {
            return NiloModelPlanner::choose(text, project, NiloContext(project, log), languageModel.get(),
                                            [closed] { return closed->load(); });
        });
        return;
    }
    studio_.setTab(StudioTab::nilo);
    dropPending(tr("Cancelled. Nothing changed."), model);
    const bool undoable = model.document().canUndo();
    if (undoable) model.document().undo();
    NiloEntry entry;
    entry.request = label.value_or(text);
    entry.state = NiloEntry::State::reply;
    entry.result = undoable ? tr("Undid the last change.") : tr("There's nothing to undo.");
    append(std::move(entry));
}

void NiloAssistant::ask(const QString& request, const std::optional<QString>& label, EditorModel& model,
                        Producer producer) {
    studio_.setTab(StudioTab::nilo);
    if (working_) {
        studio_.setToast(StudioToast{QUuid::createUuid(), tr("Nilo is still working on the last request."), {}, {}});
        return;
    }
    dropPending(tr("Replaced by your next request. Nothing changed."), model);
    NiloEntry entry;
    entry.request = label.value_or(request);
    const QUuid id = entry.id;
    append(std::move(entry));
    setWorking(true);
    NiloContext context = NiloRequestContext::make(model, NiloRequestContext::Playhead::included);
    const QUuid token = QUuid::createUuid();
    planning_ = token;

    QPointer<NiloAssistant> self(this);
    QPointer<EditorModel> editor(&model);
    QThreadPool::globalInstance()->start([self, editor, token, id, producer = std::move(producer),
                                          context = std::move(context)]() mutable {
        NiloPlan plan = producer();
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, editor, token, id, plan = std::move(plan), context = std::move(context)]() mutable {
                // A request stopped by close() was finished there.
                if (!self || !self->stillPlanning(token)) return;
                if (!editor) return self->finishPlanning(id);
                self->runPlan(plan, id, *editor, std::move(context));
            },
            Qt::QueuedConnection);
    });
}

void NiloAssistant::accept(const StudioSuggestion& suggestion, EditorModel& model) {
    const NiloPlan plan = NiloPlans::ready(suggestion.request, suggestion.calls);
    ask(suggestion.request, std::nullopt, model, [plan] { return plan; });
}

void NiloAssistant::polish(EditorModel& model) {
    const NiloPlan plan = NiloPlans::ready(
        NiloPlan::polishRequest(), NiloPlan::polish(model.document().project(), model.document().log()));
    ask(plan.request, std::nullopt, model, [plan] { return plan; });
}

void NiloAssistant::dropPending(const QString& note, EditorModel& model) {
    if (!pending_) return;
    const QUuid id = pending_->entryID;
    pending_.reset();
    model.session().setNiloProposal(std::nullopt);
    change(id, [&note](NiloEntry& entry) {
        entry.state = NiloEntry::State::cancelled;
        entry.result = note;
    });
    emit changed();
}

// ---- The planning task ------------------------------------------------------------------------

void NiloAssistant::runPlan(const NiloPlan& plan, const QUuid& id, EditorModel& model, NiloContext context) {
    const int stepCount = static_cast<int>(plan.steps.size());
    const bool byModel = plan.planner == NiloPlannerKind::onDeviceModel && languageModel_;
    const QString modelName = byModel ? languageModel_->modelName() : QString();
    const QString modelHost = byModel ? languageModel_->remoteHost() : QString();
    change(id, [&](NiloEntry& entry) {
        entry.planner = plan.planner;
        entry.model = modelName;
        entry.modelHost = modelHost;
        entry.notes = plan.notes;
        entry.steps = NiloEntry::rows(plan);
    });
    if (plan.steps.empty()) {
        change(id, [&plan](NiloEntry& entry) {
            entry.state = NiloEntry::State::reply;
            entry.result = plan.reply.value_or(RuleBasedPlanner::helpText());
        });
        return finishPlanning(id);
    }
    if (model.document().editingBlocked()) {
        change(id, [&](NiloEntry& entry) {
            entry.state = NiloEntry::State::failed;
            entry.shown = stepCount;
            entry.result = model.document().editingBlockedReason();
        });
        return finishPlanning(id);
    }
    if (NiloPlans::onlyOpensSheet(plan)) {
        const std::optional<StudioSheet> sheet = NiloPlans::studioSheet(plan);
        const bool voiceover = sheet == StudioSheet::voiceover;
        studio_.setSheet(sheet);
        change(id, [&](NiloEntry& entry) {
            entry.state = NiloEntry::State::done;
            entry.shown = stepCount;
            entry.result = voiceover ? tr("Opened the voiceover script.") : tr("Opened short clips.");
        });
        return finishPlanning(id);
    }
    auto shared = std::make_shared<NiloContext>(std::move(context));
    QPointer<NiloAssistant> self(this);
    QPointer<EditorModel> editor(&model);
    const std::optional<QUuid> token = planning_;
    NiloServiceRun::run(plan, model, shared, [self, editor, token, plan, id, shared](std::optional<QString> reason) {
        if (!self || !token || !self->stillPlanning(*token)) return;
        if (!editor) return self->finishPlanning(id);
        self->showPreview(reason, plan, id, *editor, *shared);
    });
}

void NiloAssistant::showPreview(const std::optional<QString>& reason, const NiloPlan& plan, const QUuid& id,
                                EditorModel& model, const NiloContext& context) {
    const int stepCount = static_cast<int>(plan.steps.size());
    if (reason) {
        change(id, [&](NiloEntry& entry) {
            entry.state = NiloEntry::State::failed;
            entry.shown = stepCount;
            entry.result = *reason == tr("Cancelled.") ? tr("Cancelled. Nothing changed.")
                                                       : tr("%1 Nothing changed.").arg(*reason);
        });
        return finishPlanning(id);
    }
    const std::int64_t revision = model.document().revision();
    NiloPreview preview(plan, model.document().project(), NiloRequestContext::refreshed(context, model));
    change(id, [&](NiloEntry& entry) {
        entry.update(preview);
        entry.canAlwaysDo = NiloPlans::canAlwaysDo(plan);
    });
    QPointer<NiloAssistant> self(this);
    QPointer<EditorModel> editor(&model);
    const std::optional<QUuid> token = planning_;
    reveal(id, stepCount, [self, editor, token, id, plan, context, preview = std::move(preview), revision]() mutable {
        if (!self || !token || !self->stillPlanning(*token)) return;
        if (!editor) return self->finishPlanning(id);
        if (preview.hasChanges() || NiloPlans::studioSheet(plan)) {
            self->publish(id, plan, context, std::move(preview), revision, *editor);
        } else {
            self->change(id, [](NiloEntry& entry) {
                entry.state = NiloEntry::State::reply;
                entry.result = tr("Nothing to change.");
            });
        }
        self->finishPlanning(id);
    });
}

// Shows the step rows one by one, or all at once when the desktop asks for less motion.
void NiloAssistant::reveal(const QUuid& id, int count, std::function<void()> then) {
    const NiloEntry* shown = entry(id);
    const int next = shown ? shown->shown + 1 : count + 1;
    if (next > count) return then();
    if (AccessibilityFlags::shared().reduceMotion()) {
        change(id, [count](NiloEntry& entry) { entry.shown = count; });
        return then();
    }
    QPointer<NiloAssistant> self(this);
    QTimer::singleShot(revealStepMs, this, [self, id, count, next, then = std::move(then)]() mutable {
        if (!self) return;
        self->change(id, [next](NiloEntry& entry) { entry.shown = next; });
        self->reveal(id, count, std::move(then));
    });
}

void NiloAssistant::publish(const QUuid& id, const NiloPlan& plan, const NiloContext& context, NiloPreview preview,
                            std::int64_t revision, EditorModel& model) {
    model.session().setNiloProposal(NiloProposal::from(preview));
    if (!preview.zoomsAdded.empty()) {
        const double start = model.document().timeMap().outputTime(preview.zoomsAdded.front().range.start);
        model.playback().seek(start + zoomLeadSeconds);
    }
    pending_ = NiloPending{id, plan, context, std::move(preview), revision};
    change(id, [](NiloEntry& entry) { entry.state = NiloEntry::State::proposed; });
}

void NiloAssistant::finishPlanning(const QUuid& id) {
    change(id, [](NiloEntry& entry) {
        if (entry.state != NiloEntry::State::planning) return;
        entry.state = NiloEntry::State::cancelled;
        entry.result = tr("Stopped. Nothing changed.");
    });
    planning_.reset();
    setWorking(false);
}

// ---- The proposal -----------------------------------------------------------------------------

void NiloAssistant::apply(const QUuid& id, EditorModel& model) {
    if (!pending_ || pending_->entryID != id) return;
    EditorDocument& document = model.document();
    if (document.editingBlocked()) return dropPending(document.editingBlockedReason().value_or(tr("Nothing changed.")), model);
    if (pending_->revision != document.revision()) {
        // Someone edited since the preview: show the plan on the current project first.
        NiloPreview fresh(pending_->plan, document.project(), NiloRequestContext::refreshed(pending_->context, model));
        pending_->revision = document.revision();
        model.session().setNiloProposal(NiloProposal::from(fresh));
        change(id, [&fresh](NiloEntry& entry) {
            entry.update(fresh);
            entry.result = tr("The project changed since this preview, so I updated it. Check it, then Apply again.");
        });
        pending_->preview = std::move(fresh);
        return;
    }
    const NiloPending applied = std::move(*pending_);
    pending_.reset();
    model.session().setNiloProposal(std::nullopt);
    const NiloRequestContext::Applied outcome = NiloRequestContext::apply(
        applied.preview.project, niloUndoName(applied.plan.request), id, model);
    const NiloEntry* current = entry(id);
    const bool keepRule = current && current->alwaysDo && current->canAlwaysDo;
    if (keepRule) NiloAlwaysRule::remember(applied.plan);
    QString message;
    if (keepRule)
        message = outcome.total == 0
                      ? tr("Done. I'll do this after every recording too (turn it off in Settings › General).")
                      : tr("Applied. One Undo reverses it. I'll do this after every recording too (turn it off "
                           "in Settings › General).");
    else
        message = outcome.total == 0 ? tr("Done.") : tr("Applied. One Undo reverses it.");
    change(id, [&](NiloEntry& entry) {
        entry.state = NiloEntry::State::done;
        entry.result = message;
        entry.undoSteps = outcome.undoSteps;
        entry.revision = outcome.revision;
    });
    if (const std::optional<StudioSheet> sheet = NiloPlans::studioSheet(applied.plan)) studio_.setSheet(sheet);
}

void NiloAssistant::adjust(const QUuid& id, EditorModel& model) {
    if (!pending_ || pending_->entryID != id) return;
    dropPending(tr("Tell me what to change."), model);
    const NiloEntry* adjusted = entry(id);
    setDraft(adjusted && adjusted->request ? *adjusted->request : QString());
    studio_.setTab(StudioTab::nilo);
    emit draftFocusRequested();
}

void NiloAssistant::cancel(const QUuid& id, EditorModel& model) {
    if (pending_ && pending_->entryID == id) dropPending(tr("Cancelled. Nothing changed."), model);
}

void NiloAssistant::setAlwaysDo(bool on, const QUuid& id) {
    change(id, [on](NiloEntry& entry) { entry.alwaysDo = on; });
}

bool NiloAssistant::canUndo(const QUuid& id, const EditorModel& model) const {
    const NiloEntry* found = entry(id);
    return found && found->canUndo(model.document());
}

void NiloAssistant::undo(const QUuid& id, EditorModel& model) {
    if (!canUndo(id, model)) return;
    for (int step = 0; step < entry(id)->undoSteps; ++step) model.document().undo();
    change(id, [](NiloEntry& entry) { entry.state = NiloEntry::State::undone; });
}

void NiloAssistant::close(EditorModel& model) {
    // A model still planning stops; a request made later gets a flag of its own.
    *closed_ = true;
    closed_ = std::make_shared<std::atomic_bool>(false);
    if (planning_) {
        const auto running = std::find_if(history_.begin(), history_.end(), [](const NiloEntry& entry) {
            return entry.state == NiloEntry::State::planning;
        });
        planning_.reset();
        if (running != history_.end()) finishPlanning(running->id);
    }
    dropPending(tr("Closed. Nothing changed."), model);
    dictation_.stop();
}

} // namespace vistrel

#pragma once

#include "Vistrel/studio/assistant/NiloDictation.h"
#include "Vistrel/studio/assistant/NiloEntry.h"
#include "Vistrel/studio/assistant/NiloPending.h"
#include "Vistrel/studio/assistant/StudioSuggestion.h"

#include "Render/frame/CameraClearance.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QUuid>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vistrel {

class EditorModel;
class LanguageModel;
class StudioState;

// The assistant of one Studio window: the history of requests, the one request being planned,
// and the proposal waiting for Apply. A request becomes an entry, a plan made on a worker thread,
// the services the plan needs (editor jobs), a preview on a copy of the project and finally a
// pending proposal the editor shows; Apply makes it one named undo step tagged with the entry, so
// the entry's own Undo takes back exactly it. The editor's project changes only on Apply.
// Holds no editor model: operations take the window's. Main thread only.
class NiloAssistant final : public QObject {
    Q_OBJECT
public:
    // Makes the plan for a request; runs on a worker thread, so it may use only what it holds.
    using Producer = std::function<NiloPlan()>;

    explicit NiloAssistant(StudioState& studio, QObject* parent = nullptr);
    ~NiloAssistant() override;

    const std::vector<NiloEntry>& history() const { return history_; }
    const NiloEntry* entry(const QUuid& id) const;
    bool working() const { return working_; }
    const std::optional<NiloPending>& pending() const { return pending_; }
    // The text of the assistant tab's input box.
    const QString& draft() const { return draft_; }
    void setDraft(const QString& text);
    // Speaking into the assistant tab's box or the top bar's ask field.
    NiloDictation& dictation() { return dictation_; }
    // The on-device model asked about requests the built-in planner does not understand; none
    // leaves them to the built-in planner alone.
    void setLanguageModel(std::shared_ptr<LanguageModel> model) { languageModel_ = std::move(model); }

    // ---- Requests ---------------------------------------------------------------------------
    // A typed request (`label` is shown in the history instead, for quick actions). Undo words
    // undo the editor's last step at once; anything else is planned by the built-in planner, or
    // by the on-device model when the built-in planner did not understand it.
    void send(const QString& request, EditorModel& model, const std::optional<QString>& label = std::nullopt);
    // Plans a request with `producer`; refused with a toast while another request is worked on.
    void ask(const QString& request, const std::optional<QString>& label, EditorModel& model, Producer producer);
    void accept(const StudioSuggestion& suggestion, EditorModel& model);
    // The one-click polish: tidy, title, brand kit cards and every format, as one proposal.
    void polish(EditorModel& model);
    // Throws the waiting proposal away; its entry reads `note`.
    void dropPending(const QString& note, EditorModel& model);

    // ---- The proposal -----------------------------------------------------------------------
    void apply(const QUuid& entry, EditorModel& model);
    // Drops the proposal and puts its request back into the input box, focused.
    void adjust(const QUuid& entry, EditorModel& model);
    void cancel(const QUuid& entry, EditorModel& model);
    void setAlwaysDo(bool on, const QUuid& entry);
    void undo(const QUuid& entry, EditorModel& model);
    bool canUndo(const QUuid& entry, const EditorModel& model) const;
    // The window is going away: stops the request being planned and drops the proposal.
    void close(EditorModel& model);

    // ---- Suggestions ------------------------------------------------------------------------
    // The offer the stage shows: the first suggestion not dismissed, built once per revision
    // (and again when the camera check answers).
    std::optional<StudioSuggestion> currentSuggestion(EditorModel& model);
    // "Not now": the suggestion with this id (its wording) is not offered again in this window.
    void dismissSuggestion(const QString& id);

    // ---- For the standing rules' run --------------------------------------------------------
    void append(NiloEntry entry);
    void change(const QUuid& id, const std::function<void(NiloEntry&)>& edit);
    void setWorking(bool working);

signals:
    // The history, the proposal, the draft or `working` changed.
    void changed();
    // The assistant tab should focus its input box (after Adjust).
    void draftFocusRequested();

private:
    void runPlan(const NiloPlan& plan, const QUuid& entry, EditorModel& model, NiloContext context);
    void showPreview(const std::optional<QString>& reason, const NiloPlan& plan, const QUuid& entry,
                     EditorModel& model, const NiloContext& context);
    void reveal(const QUuid& entry, int count, std::function<void()> then);
    void publish(const QUuid& entry, const NiloPlan& plan, const NiloContext& context, NiloPreview preview,
                 std::int64_t revision, EditorModel& model);
    void finishPlanning(const QUuid& entry);
    bool stillPlanning(const QUuid& token) const { return planning_ == token; }

    StudioState& studio_;
    NiloDictation dictation_;
    std::shared_ptr<LanguageModel> languageModel_;
    // Set when the window goes away: a model still planning for it stops.
    std::shared_ptr<std::atomic_bool> closed_ = std::make_shared<std::atomic_bool>(false);
    std::vector<NiloEntry> history_;
    bool working_ = false;
    std::optional<NiloPending> pending_;
    QString draft_;
    std::optional<QUuid> planning_; // the running request's token; reset to cancel it
    QSet<QString> dismissedSuggestions_;
    struct SuggestionCache {
        std::int64_t revision = 0;
        CameraClearance::Result clearance;
        std::vector<StudioSuggestion> value;
    };
    std::optional<SuggestionCache> suggestionCache_;
};

} // namespace vistrel

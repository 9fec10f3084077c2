#include "Vistrel/editor/jobs/TranscriptionJob.h"

#include "Vistrel/editor/EditorModel.h"

#include "Render/audio/NarrationTranscription.h"
#include "Render/platform/Transcriber.h"
#include "VistrelCore/engine/TranscriptEditor.h"

namespace vistrel {

void TranscriptionJob::start(EditorModel& model, std::function<void()> then) {
    model.jobs().startJob(
        tr("Transcribing on this computer\u2026"),
        TranscriptionJob(model.environment().transcriber, model.document().narrationURL(), std::move(then)));
}

TranscriptionJob::TranscriptionJob(std::shared_ptr<Transcriber> transcriber, QString narration,
                                   std::function<void()> then)
    : transcriber_(std::move(transcriber)), narration_(std::move(narration)), then_(std::move(then)) {}

JobCommit TranscriptionJob::operator()(const JobControl& control) const {
    if (!transcriber_) throw Transcriber::Failure::unavailable();
    Transcript fresh = NarrationTranscription::transcribe(
        *transcriber_, narration_, locale_, [&control](double f) { control.reportProgress(f); },
        control.stopToken());
    control.throwIfCancelled();
    return [fresh = std::move(fresh), locale = locale_, then = then_](EditorModel& model) mutable {
        commit(model, std::move(fresh), locale, then);
    };
}

void TranscriptionJob::commit(EditorModel& model, Transcript fresh, const QLocale& requested,
                              const std::function<void()>& then) {
    EditorDocument& document = model.document();
    EditorSession& session = model.session();
    if (const std::optional<QString> reason = document.editingBlockedReason()) {
        session.setMessage(reason);
        return;
    }
    document.edit(tr("Transcribe"), EditorDocument::retime,
                  [&fresh](Project& project) { TranscriptEditor::adopt(project, fresh); });
    const qsizetype count = qsizetype(fresh.words.size());
    QString text = count > 0 ? tr("Transcribed %n words with %1.", nullptr, int(count)).arg(fresh.engine)
                             : tr("No speech was found.");
    if (const std::optional<QString> note = Transcriber::fallbackNote(fresh.language, requested))
        text += QLatin1Char(' ') + *note;
    session.setMessage(text);
    if (count > 0 && then) then();
}

} // namespace vistrel
